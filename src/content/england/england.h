#pragma once

#include "content/country_workbook.h"
#include "sheets/england.h"

using England = CountryWorkbook<EnglandTypes::Sheets>;
