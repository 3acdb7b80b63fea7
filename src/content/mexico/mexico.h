#pragma once

#include "content/country_workbook.h"
#include "sheets/mexico.h"

using Mexico = CountryWorkbook<MexicoTypes::Sheets>;
