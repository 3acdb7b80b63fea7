#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace sheets {

struct Column {
    std::string type;  // "string", "int" or "int[]"
    std::string name;
};

// A tab-separated sheet: the export time, a line of labels, then one line a row.
struct SheetFile {
    std::string updated;  // "YYYY-MM-DD hh:mm:ss"
    std::vector<Column> columns;
    std::vector<std::vector<std::string>> rows;  // escapes resolved
};

// Throws std::runtime_error, its message starting with "file:line: ", at the first malformed line.
SheetFile ReadSheet(const std::filesystem::path& path);

}  // namespace sheets
