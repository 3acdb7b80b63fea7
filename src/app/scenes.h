#pragma once

#include <string>

// The scenes: "game" (the map), "map" (the older chooser), and one for each picture, such as "usa2".
bool IsScene(const std::string& name);

// Loaded once, before any other: it holds all that is kept across scenes.
constexpr const char* kBootScene = "boot";

// The boot scene goes on to `firstScene`.
void BuildScene(const std::string& name, const std::string& firstScene);
