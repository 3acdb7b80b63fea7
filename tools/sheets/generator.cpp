/*
 * Writes a workbook out as a C++ header and the source that goes with it. For each sheet the
 * header declares a row struct and a table class, and the source defines the row's reader and
 * packs the rows into one string literal. The two outputs must agree: both take sheets and columns
 * in the workbook's order and capitalise class names alike. An accessor finds its row by position,
 * so the rows must also keep their order.
 */
#include "sheets/generator.h"

#include <fmt/format.h>

#include <cctype>
#include <map>
#include <set>

namespace sheets {
namespace {

constexpr const char* kNotice = "// Generated from the workbook's .tsv files. Edit those instead.\n";

// The list goes beyond C++ keywords: labels and updated, for example, get an underscore too.
bool IsReserved(const std::string& word) {
    static const std::set<std::string> words = {
        "and",  "auto",   "bool",  "break",  "case",     "catch",  "class",  "continue", "default", "delete",
        "do",   "double", "event", "export", "float",    "for",    "friend", "if",       "int",     "labels",
        "long", "new",    "not",   "or",     "register", "return", "select", "short",    "switch",  "template",
        "this", "throw",  "try",   "union",  "updated",  "value",  "void",   "while"};
    return words.contains(word);
}

std::string Identifier(const std::string& key) {
    std::string name;
    bool afterBlank = false;
    for (const unsigned char c : key) {
        if (std::isalnum(c) || c == '_') name += char(afterBlank ? std::toupper(c) : c);
        // Just the character right after a blank is raised. Others that do not fit a name are
        // dropped without raising the next: "rock-n roll" gives rocknRoll.
        afterBlank = c == ' ';
    }
    // The empty test comes first, so a key without usable characters gives "_"; "3d" gives _3d.
    return name.empty() || std::isdigit(name[0]) || IsReserved(name) ? "_" + name : name;
}

std::string Capitalised(std::string name) {
    name[0] = char(std::toupper(name[0]));
    return name;
}

// As a string literal's content, with the terminator that separates cells.
std::string Escaped(const std::string& cell) {
    std::string literal;
    for (const unsigned char c : cell + '\0') {
        const bool plain = c >= ' ' && c < 127 && c != '"' && c != '\\' && c != '?';
        // An octal escape ends after three digits at most, so a digit that follows stays a
        // character of its own. The cells "intro" and "5" become intro\0005\000, read as \000 and
        // then 5. A shorter \0 would swallow the 5.
        literal += plain ? std::string(1, char(c)) : fmt::format("\\{:03o}", c);
    }
    return literal;
}

}  // namespace

std::vector<std::string> AccessorNames(const SheetFile& sheet) {
    std::vector<std::string> names;
    std::map<std::string, int> uses;
    for (const auto& row : sheet.rows) {
        const std::string name = Identifier(row[0]);
        // The count before this row: 0 keeps the plain name, and a third "intro" sees 2 and
        // becomes intro02.
        const int earlier = uses[name]++;
        names.push_back(earlier == 0 ? name : fmt::format("{}{:02}", name, earlier));
    }
    return names;
}

std::string GenerateHeader(const std::string& space, const Workbook& workbook) {
    // Keep these keys in step with the readers in GenerateSource and the labels that ReadSheet
    // accepts; at() throws for any other type.
    const std::map<std::string, std::string> types = {
        {"string", "std::string_view"}, {"int", "int"}, {"int[]", "std::vector<int>"}};
    std::string code =
        fmt::format("{}#pragma once\n\n#include \"core/data/sheet.h\"\n\nnamespace {} {{\n\n", kNotice, space);
    std::string members, inits;
    for (const auto& [name, sheet] : workbook) {
        const std::string row = Capitalised(name);
        // A table whose first column is not text gets neither Key() nor accessors.
        const bool keyed = sheet.columns[0].type == "string";
        code += fmt::format("struct {} {{\n", row);
        for (const Column& column : sheet.columns) {
            code += fmt::format("    {} {}{{}};\n", types.at(column.type), Identifier(column.name));
        }
        code += fmt::format("\n    static {} Read(SheetCells& cells);\n", row);
        if (keyed)
            code +=
                fmt::format("    std::string_view Key() const {{ return {}; }}\n", Identifier(sheet.columns[0].name));
        code += fmt::format("}};\n\nstruct Sheet{0} : Sheet<{0}> {{\n    Sheet{0}();\n", row);
        for (size_t index = 0;
             const std::string& accessor : keyed ? AccessorNames(sheet) : std::vector<std::string>()) {
            // There is one name a row, in row order, so the running index is the row's position.
            code += fmt::format("    const {}& {}() const {{ return Item({}); }}\n", row, accessor, index++);
        }
        code += "};\n\n";
        // Gathered here because Sheets is written last, after the table classes it holds.
        members += fmt::format("    Sheet{} {};\n", row, name);
        inits += fmt::format(" {}.Init();", name);
    }
    return code + fmt::format("struct Sheets {{\n{}\n    Sheets() {{{} }}\n}};\n\n}}  // namespace {}\n", members,
                              inits, space);
}

std::string GenerateSource(const std::string& space, const Workbook& workbook, const std::string& header) {
    const std::map<std::string, std::string> readers = {
        {"string", "cells.Text()"}, {"int", "cells.Integer()"}, {"int[]", "cells.Integers()"}};
    std::string code = fmt::format("{}#include \"{}\"\n\nnamespace {} {{\n\n", kNotice, header, space);
    for (const auto& [name, sheet] : workbook) {
        std::string reads, labels;
        for (const Column& column : sheet.columns) {
            reads += readers.at(column.type) + ", ";
            labels += fmt::format("\"{} {}\", ", column.type, column.name);
        }
        // Braces evaluate their items from left to right, so the cells are read in column order.
        // Parentheses would not promise that. They also allow the trailing comma that the loop
        // leaves.
        code += fmt::format("{0} {0}::Read(SheetCells& cells) {{ return {{{1}}}; }}\n\n", Capitalised(name), reads);
        code += fmt::format("Sheet{0}::Sheet{0}() : Sheet(\"{1}\", {{{2}}}, {3},\n", Capitalised(name), sheet.updated,
                            labels, sheet.rows.size());
        // One literal a row, for readable output; the compiler joins neighbouring literals into
        // one, and the terminators keep the cells apart.
        for (const auto& row : sheet.rows) {
            code += "    \"";
            for (const std::string& cell : row) code += Escaped(cell);
            code += "\"\n";
        }
        code += ") {}\n\n";
    }
    return code + fmt::format("}}  // namespace {}\n", space);
}

}  // namespace sheets
