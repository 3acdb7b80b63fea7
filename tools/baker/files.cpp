/*
 * Whole-file reads and writes in binary mode, plus a recursive search by extension.
 */
#include "baker/files.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace baker {

std::string ReadFile(const fs::path& path) {
    const std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream bytes;
    // An empty file sets failbit on `bytes`, but str() still gives an empty string.
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    // A bare name such as "out.png" has an empty parent; absolute() supplies the working
    // directory.
    fs::create_directories(fs::absolute(path).parent_path());
    std::ofstream out(path, std::ios::binary);
    if (!(out << bytes).flush()) throw std::runtime_error("cannot write " + path.string());
}

std::vector<fs::path> FilesIn(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == extension) files.push_back(entry.path());
    }
    // Directory iteration has no specified order.
    std::ranges::sort(files);
    return files;
}

}  // namespace baker
