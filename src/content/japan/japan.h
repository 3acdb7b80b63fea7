#pragma once

#include "content/country_workbook.h"
#include "sheets/japan.h"

using Japan = CountryWorkbook<JapanTypes::Sheets>;
