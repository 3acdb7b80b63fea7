#pragma once

#include <map>
#include <string>
#include <vector>

#include "baker/bitmap.h"
#include "baker/files.h"

namespace baker {

// Every sprite is drawn in a square of this many units.
constexpr double kSpriteSide = 128;

// The sprites that all countries share: our own drawings, and the emoji that the catalogue's table picks.
class Catalogue {
public:
    explicit Catalogue(const fs::path& root);

    // The sprite as an SVG document. "emoji:NAME" reaches any icon of the emoji set. Throws when there is none.
    std::string Svg(const std::string& name) const;

    // The sprite's drawn pixels, cropped: `size` pixels along its longer side before it is turned clockwise.
    Bitmap Render(const std::string& name, double size, double degrees = 0, bool flip = false) const;

    std::vector<std::string> Names() const;

private:
    fs::path folder_;
    std::map<std::string, std::string> emojiByName_;
    std::map<std::string, std::string> emojiBodies_;
};

}  // namespace baker
