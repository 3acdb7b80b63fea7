#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The characters of a UTF-8 text as a reader sees them: an accent stays with its letter.
std::vector<std::string> Characters(std::string_view text);

// Bytes that are not UTF-8 become U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view codePoints);

std::string UpperCaseFirst(std::string_view text);

// Empty pieces are dropped.
std::vector<std::string> Split(std::string_view text, char separator);

// None unless the whole text is a decimal number that fits.
std::optional<long long> ParseInteger(std::string_view text);

}  // namespace engine
