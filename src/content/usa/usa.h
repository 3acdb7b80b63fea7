#pragma once

#include "content/country_workbook.h"
#include "sheets/usa.h"

using USA = CountryWorkbook<USATypes::Sheets>;
