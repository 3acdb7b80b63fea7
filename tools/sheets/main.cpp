// Compiles a workbook's sheets into C++: sheetc NAMESPACE OUTPUT_STEM SHEET.tsv...
#include <cstdio>
#include <fstream>

#include "sheets/generator.h"

namespace {

void Write(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    // The flush brings a failed write to light here, where the stream's destructor would hide it.
    // A file that did not open fails the same test.
    if (!(std::ofstream(path) << text).flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    try {
        if (arguments.size() < 3) throw std::runtime_error("usage: sheetc NAMESPACE OUTPUT_STEM SHEET.tsv...");
        sheets::Workbook workbook;
        for (size_t i = 2; i < arguments.size(); ++i) {
            // The file's stem names the sheet: data/common.tsv becomes the member common and the
            // class SheetCommon.
            workbook.emplace_back(std::filesystem::path(arguments[i]).stem(), sheets::ReadSheet(arguments[i]));
        }
        const std::filesystem::path header = arguments[1] + ".h";
        // By now all sheets have been read, so a malformed one stops the run before any output is
        // touched.
        Write(header, sheets::GenerateHeader(arguments[0], workbook));
        Write(arguments[1] + ".cpp", sheets::GenerateSource(arguments[0], workbook, header.filename()));
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
