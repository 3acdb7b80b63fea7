#pragma once

#include <string>

#include "baker/drawing.h"

namespace baker {

// An Ogg Theora clip: the drawing, laid over a slow camera move across each of its <shot> elements in turn. A shot
// names a `picture`, its `seconds`, and where the camera starts (`x`, `y`) and ends (`x2`, `y2`).
std::string RenderVideo(const Studio& studio, const Drawing& drawing);

}  // namespace baker
