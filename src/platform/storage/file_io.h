#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

namespace fs = std::filesystem;

// None when there is no such file. Throws, naming it, when it is there but cannot be read or is absurdly large.
std::optional<std::string> ReadFile(const fs::path& path);

// Replaces the file in one step, readable by its owner only, and returns once it is on the disk. Throws, naming it.
void ReplaceFile(const fs::path& path, const std::string& bytes);

// A name beside `path` that no file has yet, for keeping a damaged one.
fs::path NameForDamaged(const fs::path& path);

}  // namespace platform
