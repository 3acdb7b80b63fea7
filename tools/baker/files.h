#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace baker {

namespace fs = std::filesystem;

// Both throw, naming the file.
std::string ReadFile(const fs::path& path);
void WriteFile(const fs::path& path, std::string_view bytes);

// The files with that extension in a folder and below it, sorted.
std::vector<fs::path> FilesIn(const fs::path& folder, std::string_view extension);

}  // namespace baker
