#pragma once

#include "content/country_workbook.h"
#include "sheets/italy.h"

using Italy = CountryWorkbook<ItalyTypes::Sheets>;
