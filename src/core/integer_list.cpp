/*
 * Writes counters as comma-separated text and reads them back, keeping the entries that are still
 * readable.
 */
#include "core/integer_list.h"

#include <climits>

#include "engine/engine.h"

std::string FormatIntegerList(const std::vector<int>& values) {
    std::string text;
    for (const int value : values) text += std::to_string(value) + ",";
    return text;
}

// With a length of 3, "4,x,7" gives 4, none and 7 with a warning. A text that merely ends early
// gives none for the rest and is not reported as damaged.
std::vector<std::optional<int>> ParseIntegerList(const std::string& text, size_t length, const char* what) {
    const std::vector<std::string> entries = Split(text, ',');
    std::vector<std::optional<int>> values(length);
    bool damaged = entries.size() > length;
    for (size_t i = 0; i < std::min(length, entries.size()); ++i) {
        const auto number = ParseInteger(entries[i]);
        // The range is checked before the cast, so a number too large for an int becomes none
        // instead of a wrong count.
        if (number && *number >= 0 && *number <= INT_MAX) values[i] = int(*number);
        damaged |= !values[i];
    }
    if (damaged) LogWarning("The stored \"{}\" is damaged; what can be read of it is kept", what);
    return values;
}
