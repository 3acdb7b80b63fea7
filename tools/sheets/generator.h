#pragma once

#include <string>
#include <utility>
#include <vector>

#include "sheets/sheet_file.h"

namespace sheets {

using Workbook = std::vector<std::pair<std::string, SheetFile>>;  // by name, in the order they are built

// One name a row: "traffic cone" gives trafficCone, "new" gives _new, and a second "intro" gives intro01.
std::vector<std::string> AccessorNames(const SheetFile& sheet);

// A row class and a table class for each sheet, and `Sheets`, which holds one of each table.
std::string GenerateHeader(const std::string& space, const Workbook& workbook);
std::string GenerateSource(const std::string& space, const Workbook& workbook, const std::string& header);

}  // namespace sheets
