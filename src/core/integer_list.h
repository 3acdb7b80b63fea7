#pragma once

#include <optional>
#include <string>
#include <vector>

// Counters stored as text: each in decimal, followed by a comma.
std::string FormatIntegerList(const std::vector<int>& values);

// Always gives `length` entries. One that the text lacks, or that is not a number from 0 up, is none. A text that is
// damaged or too long is logged under `what`.
std::vector<std::optional<int>> ParseIntegerList(const std::string& text, size_t length, const char* what);
