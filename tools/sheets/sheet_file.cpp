#include "sheets/sheet_file.h"

#include <fmt/format.h>
#include <utf8proc.h>

#include <charconv>
#include <fstream>
#include <regex>
#include <stdexcept>

namespace sheets {
namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
    // Starts with one piece, so empty text gives one empty piece, and two separators in a row
    // leave an empty piece between them.
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

void RequireUtf8(const std::string& line) {
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(line.data());
    // Without a buffer this just measures the result; a negative size is an error code, as for
    // invalid bytes.
    if (utf8proc_decompose(bytes, std::ssize(line), nullptr, 0, UTF8PROC_STABLE) < 0) {
        throw std::invalid_argument("the line is not UTF-8");
    }
    // getline strips the newline alone, so a Windows line ending would leave this in the last
    // cell.
    if (line.find('\r') != std::string::npos) throw std::invalid_argument("the line holds a carriage return");
}

void RequireInteger(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Comparing with the number written back refuses what from_chars lets pass, such as "007",
    // "-0" or the 5 of "5x". Empty and overflowing text already gives an error.
    if (error != std::errc() || std::to_string(value) != text) {
        throw std::invalid_argument(fmt::format("\"{}\" is not an integer", text));
    }
}

std::string Unescape(const std::string& cell) {
    std::string text;
    for (size_t i = 0; i < cell.size(); ++i) {
        if (cell[i] != '\\') {
            text += cell[i];
        } else if (++i < cell.size() && (cell[i] == 'n' || cell[i] == '\\')) {
            text += cell[i] == 'n' ? '\n' : '\\';
        } else {
            throw std::invalid_argument("a backslash must be followed by n or another backslash");
        }
    }
    return text;
}

std::string ParseExportTime(const std::string& line) {
    std::smatch match;
    if (!std::regex_match(line, match, std::regex(R"(# updated (\d{4}-\d\d-\d\d \d\d:\d\d:\d\d))"))) {
        throw std::invalid_argument("expected \"# updated YYYY-MM-DD hh:mm:ss\"");
    }
    return match[1];
}

std::vector<Column> ParseLabels(const std::string& line) {
    const std::regex label(R"((string|int|int\[\]) ([a-z_]+))");
    std::vector<Column> columns;
    for (const std::string& cell : Split(line, '\t')) {
        std::smatch match;
        if (!std::regex_match(cell, match, label)) {
            throw std::invalid_argument(fmt::format("\"{}\" is not a label such as \"string id\"", cell));
        }
        columns.push_back({match[1], match[2]});
    }
    return columns;
}

std::vector<std::string> ParseRow(const std::string& line, const std::vector<Column>& columns) {
    std::vector<std::string> cells = Split(line, '\t');
    if (cells.size() != columns.size()) {
        throw std::invalid_argument(fmt::format("{} cells, but {} columns", cells.size(), columns.size()));
    }
    if (cells.front().empty()) throw std::invalid_argument("the key is empty");
    for (size_t i = 0; i < cells.size(); ++i) {
        if (columns[i].type == "string") {
            cells[i] = Unescape(cells[i]);
        } else if (columns[i].type == "int") {
            RequireInteger(cells[i]);
        } else {
            // An empty cell fails here too, since Split returns one empty piece, which is no
            // integer.
            for (const std::string& number : Split(cells[i], ' ')) RequireInteger(number);
        }
    }
    return cells;
}

}  // namespace

SheetFile ReadSheet(const std::filesystem::path& path) {
    std::ifstream in(path);
    SheetFile sheet;
    // Raised after a line is done, so during a throw it still names the line being read.
    int number = 1;
    try {
        for (std::string line; std::getline(in, line); ++number) {
            RequireUtf8(line);
            if (number == 1) {
                sheet.updated = ParseExportTime(line);
            } else if (number == 2) {
                sheet.columns = ParseLabels(line);
            } else {
                sheet.rows.push_back(ParseRow(line, sheet.columns));
            }
        }
        if (sheet.rows.empty()) throw std::invalid_argument("the sheet is missing or has no rows");
    } catch (const std::invalid_argument& error) {
        throw std::runtime_error(fmt::format("{}:{}: {}", path.string(), number, error.what()));
    }
    return sheet;
}

}  // namespace sheets
