#pragma once

#include "content/country_workbook.h"
#include "sheets/france.h"

using France = CountryWorkbook<FranceTypes::Sheets>;
