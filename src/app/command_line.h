#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/geometry.h"

// The options of the game and of the programs that drive it.
struct CommandLine {
    std::optional<std::string> data;
    std::optional<engine::Vec2> size;
    std::optional<uint32_t> seed;
    std::string scene = "game";
    bool dev = false, fullscreen = false, help = false, version = false;

    // Throws std::invalid_argument at an option that is not among `allowed`, or has no fitting value.
    static CommandLine Parse(const std::vector<std::string>& arguments, const std::set<std::string>& allowed);
};
