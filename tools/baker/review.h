#pragma once

#include <string>
#include <vector>

#include "baker/picture.h"

// Images for people to look at; the game uses none of them.
namespace baker {

enum class Captions { kNames, kNumbers };

// Each sprite with its silhouette beside it.
Bitmap SpriteSheet(const Catalogue& catalogue, const std::vector<std::string>& names, Captions captions);

// That part of the picture, in its units; with `annotate`, under a grid and the objects' names.
Bitmap PictureView(const Picture& picture, Box part, bool annotate);

}  // namespace baker
