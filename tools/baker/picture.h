#pragma once

#include <string>
#include <vector>

#include "baker/drawing.h"

namespace baker {

constexpr double kPictureWidth = 1480, kPictureHeight = 1040;  // units
constexpr double kPhoneHeight = 820;                           // what a wide screen shows of that
constexpr double kDensity = 1.8;                               // pixels a unit: a 1080p screen, zoomed in
constexpr double kSmallestListed = 45;                         // units; smaller objects are scenery

// The game removes this object before the picture shows.
constexpr std::string_view kMascot = "vornel";

// A bitmap and the place of its top left corner on the backdrop, in pixels.
struct Patch {
    Bitmap bitmap;
    int x = 0, y = 0;
};

struct HiddenObject {
    std::string name, sprite;
    double size = 0;
    Patch image;
    Patch shadow;       // empty when it casts none
    Bitmap cover;       // the front layer where it lies over `image`; empty when it does not
    double hidden = 0;  // the share of it that the front layer hides

    // The centre of its drawn pixels in units, y down.
    double X() const { return (image.x + image.bitmap.Width() / 2.) / kDensity - kPictureWidth / 2; }
    double Y() const { return (image.y + image.bitmap.Height() / 2.) / kDensity - kPictureHeight / 2; }
};

struct Picture {
    std::string country;
    int number = 0;
    Bitmap backdrop;  // with the front layer and the light; whole without the objects
    std::vector<HiddenObject> objects;
    std::set<std::string> backdropSprites;

    Bitmap Composed() const;  // as the player first sees it
};

// The file's name is the scene's: "usa2.svg".
Picture RenderPicture(const Studio& studio, const Drawing& drawing, const std::string& scene);

// One line for each breach of the rules in docs/pictures.md that a program can see.
std::vector<std::string> CheckPicture(const Studio& studio, const Picture& picture);

// Writes SCENE.jpg, SCENE.webp (the objects), SCENE.json and SCENE-thumb.jpg.
void WritePicture(const Picture& picture, const fs::path& folder);

}  // namespace baker
