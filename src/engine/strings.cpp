/*
 * Converts between UTF-8 and code points, and builds on that to split text into visible characters
 * and to capitalise it. Splitting at a separator and parsing integers work on the bytes directly.
 */
#include "engine/strings.h"

#include <utf8proc.h>

#include <algorithm>
#include <array>
#include <charconv>

namespace engine {

std::u32string Decode(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty()) {
        utf8proc_int32_t codePoint = 0;
        const auto length =
            utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &codePoint);
        codePoints += length > 0 ? char32_t(codePoint) : U'\uFFFD';
        // A bad byte is skipped alone, so the loop always advances and decoding resumes at the
        // very next byte.
        text.remove_prefix(length > 0 ? size_t(length) : 1);
    }
    return codePoints;
}

std::string Encode(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints) {
        std::array<utf8proc_uint8_t, 4> bytes{};
        // Four bytes hold the longest UTF-8 sequence; the call returns how many it used.
        text.append(bytes.begin(), bytes.begin() + utf8proc_encode_char(utf8proc_int32_t(codePoint), bytes.data()));
    }
    return text;
}

std::vector<std::string> Characters(std::string_view text) {
    std::vector<std::string> characters;
    utf8proc_int32_t state = 0, previous = 0;
    for (const char32_t codePoint : Decode(text)) {
        const auto current = utf8proc_int32_t(codePoint);
        // The state carries over between calls because some breaks depend on more than two code
        // points, as in a row of flag emoji. The first code point opens a character without being
        // compared. An "e" followed by U+0301 ends up as one character.
        if (characters.empty() || utf8proc_grapheme_break_stateful(previous, current, &state))
            characters.emplace_back();
        characters.back() += Encode({&codePoint, 1});
        previous = current;
    }
    return characters;
}

std::string UpperCaseFirst(std::string_view text) {
    std::u32string codePoints = Decode(text);
    // Decoding comes first because the first letter may take several bytes, as "é" does.
    if (!codePoints.empty()) codePoints[0] = char32_t(utf8proc_toupper(utf8proc_int32_t(codePoints[0])));
    return Encode(codePoints);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    while (!text.empty()) {
        // Without a separator left, the end is that of the text. For "a,,b" the rounds find "a",
        // an empty piece that is dropped, then "b".
        const size_t end = std::min(text.find(separator), text.size());
        if (end > 0) pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return pieces;
}

std::optional<long long> ParseInteger(std::string_view text) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Stopping early counts as failure, so "12a" gives none, and so do an empty text, a leading
    // blank and a plus sign.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace engine
