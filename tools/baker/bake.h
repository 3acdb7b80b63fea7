#pragma once

#include "baker/drawing.h"

namespace baker {

// "usa2" lives in assets/pictures/usa/usa2.svg.
fs::path PictureSource(const Studio& studio, const std::string& scene);

// Bakes, on every core, each picture, piece of interface art and video whose sources changed. Reports failures on
// standard error and returns whether there were none.
bool BakeAll(const Studio& studio, const fs::path& output);

}  // namespace baker
