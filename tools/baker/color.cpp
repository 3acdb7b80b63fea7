/*
 * Reads colours from text, shades them and writes them back as hex. Parse sends its base colour
 * through Tone, so a suffix in a source and a call from code give the same shades.
 */
#include "baker/color.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace baker {

Color Color::Parse(std::string_view text) {
    const std::string_view hex = text.substr(0, text.find_first_of("+-"));
    const bool valid = (hex.size() == 4 || hex.size() == 7) && hex[0] == '#' &&
                       hex.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string_view::npos;
    if (!valid) throw std::runtime_error(fmt::format("\"{}\" is not a colour such as #c84 or #cc8844", text));

    // Integer division gives 4 / 3 = 1 or 7 / 3 = 2 digits a channel. Dividing by 15 or 255 makes
    // "c" (12 / 15) and "cc" (204 / 255) both 0.8.
    const size_t digits = hex.size() / 3;
    const auto channel = [&](size_t index) {
        return std::stoi(std::string(hex.substr(1 + index * digits, digits)), nullptr, 16) / (digits == 1 ? 15. : 255.);
    };
    const auto steps = std::ranges::count(text, '+') - std::ranges::count(text, '-');
    return Color{channel(0), channel(1), channel(2)}.Tone(static_cast<double>(steps));
}

std::string Color::Hex() const {
    const auto byte = [](double value) { return std::lround(std::clamp(value, 0., 1.) * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}", byte(r), byte(g), byte(b));
}

Color Color::Mix(Color other, double share) const {
    return {std::lerp(r, other.r, share), std::lerp(g, other.g, share), std::lerp(b, other.b, share)};
}

Color Color::Tone(double steps) const {
    // One step covers 18% of the way to the light, two cover 1 - 0.82 * 0.82 = 33%, so it is
    // approached but not overshot.
    if (steps >= 0) return Mix({1, 0.98, 0.88}, 1 - std::pow(0.82, steps));
    return {r * std::pow(0.80, -steps), g * std::pow(0.79, -steps), b * std::pow(0.85, -steps)};
}

}  // namespace baker
