#pragma once

#include <string>
#include <string_view>

namespace baker {

// Channels run from 0 to 1.
struct Color {
    double r = 0, g = 0, b = 0;

    // Reads "#rgb" or "#rrggbb"; each "+" or "-" after it is one tone lighter or darker. Throws on anything else.
    static Color Parse(std::string_view text);

    std::string Hex() const;
    double Luma() const { return 0.3 * r + 0.59 * g + 0.11 * b; }
    Color Mix(Color other, double share) const;

    // Positive steps go towards warm light, negative ones towards a cool shade, as the house style has it.
    Color Tone(double steps) const;
};

}  // namespace baker
