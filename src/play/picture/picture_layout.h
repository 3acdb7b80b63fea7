#pragma once

#include <string>

#include "engine/engine.h"

namespace HO {

// Builds the baked picture of a scene such as "usa2": a root named "ho2", its backdrop "bg", and under that each
// object and its "_shadow". Throws, naming the file, when the picture's assets are missing or damaged.
void BuildPicture(const std::string& scene, int number);

}  // namespace HO
