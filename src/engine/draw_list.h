#pragma once

#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/host.h"

namespace engine {

// One rectangle on the screen. It shows a part of a texture, a line of text, a video frame, or just its colour.
// Its views point into components and hold until the next frame runs.
struct Quad {
    Rect box;           // screen pixels, y up, before it is turned about its centre
    float degrees = 0;  // anticlockwise
    Color color;
    Rect clip;
    bool opaque = false;  // nothing shows through any of it

    std::string_view texture;
    Rect uv{{0, 0}, {1, 1}};  // y down, as the file is stored

    std::string_view text;  // centred in the box, at the font's own width
    float fontSize = 0;     // pixels
    float outline = 0;      // how much fatter than usual, as a share of the font size

    const VideoFrame* video = nullptr;
};

struct DrawList {
    Vec2 screen;
    Color background;
    std::vector<Quad> quads;  // from bottom to top
    size_t firstVisible = 0;  // an opaque quad that fills the screen hides all before it
};

// Where and how a node is being drawn.
struct DrawContext {
    DrawList& list;
    Transform transform;
    Color tint;
    Rect clip;

    // Adds a quad for a rectangle of the node's space. Null when none of it would show.
    Quad* Add(const Rect& local, Color color) const {
        const Color tinted = color * tint;
        if (tinted.a <= 0 || transform.Bounds(local).Intersect(clip).Empty()) return nullptr;
        Quad& quad = list.quads.emplace_back();
        quad.box = Rect::Around(transform.Apply(local.Centre()), local.Size() * transform.scale);
        quad.degrees = transform.degrees;
        quad.color = tinted;
        quad.clip = clip;
        return &quad;
    }
};

class Fonts {
public:
    virtual ~Fonts() = default;

    // The width of a line, in font sizes.
    virtual float Measure(std::string_view line) = 0;
};

}  // namespace engine
