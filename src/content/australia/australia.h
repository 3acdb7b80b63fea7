#pragma once

#include "content/country_workbook.h"
#include "sheets/australia.h"

using Australia = CountryWorkbook<AustraliaTypes::Sheets>;
