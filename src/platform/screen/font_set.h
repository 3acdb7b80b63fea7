#pragma once

#include <array>
#include <string>
#include <unordered_map>

#include "engine/draw_list.h"
#include "platform/storage/file_io.h"

struct SDL_Surface;
struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier): the font library's own name

namespace platform {

// The game's rounded font, and behind it two that are opened only when a text needs a letter that it lacks.
class FontSet : public engine::Fonts {
public:
    explicit FontSet(const fs::path& assets);
    FontSet(const FontSet&) = delete;
    ~FontSet() override;

    float Measure(std::string_view line) override;

    // A new surface with the line in white, centred on its letters' middle height, fattened by `outline` pixels.
    SDL_Surface* Render(std::string_view line, int size, float outline);

private:
    // Changing a font's size empties its caches, so measuring has a copy of its own.
    struct Face {
        fs::path file;
        _TTF_Font* measuring = nullptr;
        _TTF_Font* drawing = nullptr;
    };

    struct Run {
        Face* face;
        std::string text;
    };

    static Face& Opened(Face& face);
    std::vector<Run> SplitByFace(std::string_view line);

    std::array<Face, 3> faces_;
    std::unordered_map<std::string, float> widths_;
};

}  // namespace platform
