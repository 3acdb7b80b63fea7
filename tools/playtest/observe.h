#pragma once

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/engine.h"

// What can be seen of the running game. Points are screen pixels from the top left.
namespace playtest {

struct TapTarget {
    std::string name;
    Vec2 point;
};

struct PictureObject {
    std::string name, sprite;
    bool eligible;
    Rect box;
    Vec2 point;  // on its drawn pixels
};

std::vector<Text*> ShownTexts();

// Those that a tap would reach.
std::vector<TapTarget> Buttons();

// The names of the objects that can be found now.
std::vector<std::string> Listed();
std::vector<PictureObject> Objects();

// Where to tap the shown node of that name or path; of several, one that the tap would reach.
std::optional<Vec2> PointOf(const std::string& name);

nlohmann::ordered_json State();

// The text table of "common" or of a country.
nlohmann::ordered_json SheetRows(const std::string& name);

}  // namespace playtest
