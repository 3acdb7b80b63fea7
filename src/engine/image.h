#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/node.h"

namespace engine {

struct Sprite {
    std::string name;
    std::string texture;      // a baked asset; empty for a plain rectangle
    Rect uv{{0, 0}, {1, 1}};  // y down
    Vec2 size;                // its natural size, in units
    float slice = 0;          // the width of its nine-slice border, in units
    bool solid = false;       // all of it is opaque, that border apart
    // Wide opaque art comes in vertical strips of equal width, left to right, so that only those in view are loaded.
    std::vector<std::string> strips;

    // Rows from the top, '#' where it is drawn. Without one, all of it counts as drawn.
    std::shared_ptr<const std::vector<std::string>> mask;
};

// The baked interface art, by name.
class SpriteLibrary {
public:
    SpriteLibrary();

    // Throws when there is none of that name.
    static const Sprite& Get(const std::string& name);

private:
    std::map<std::string, Sprite> sprites_;
};

class Image : public Component {
public:
    enum class Fit {
        kStretch,  // by nine slices, where the sprite has a border
        kBorder,   // the eight outer slices only
        kInside,   // as large as fits, in proportion
        kNatural,  // at the sprite's own size, whatever the node's
    };
    enum class FillFrom { kLeftEdge, kTopEdge };

    Image() = default;
    explicit Image(Sprite shown, Color tint = kWhite) : sprite(std::move(shown)), color(tint) {}

    Sprite sprite;
    Color color;
    Fit fit = Fit::kStretch;
    bool enabled = true;
    bool catchesTaps = false;
    FillFrom fillFrom = FillFrom::kLeftEdge;

    // The share that is drawn; kept within 0 and 1.
    float Fill() const { return fill_; }
    void SetFill(float fill) { fill_ = std::clamp(fill, 0.F, 1.F); }

    // Shows a sprite and gives the node its size.
    void ShowAtNaturalSize(const Sprite& shown);

    // Where the sprite lies in the node's space.
    Rect DrawnRect() const;

    void Draw(const DrawContext& context) override;
    Hit HitTest(Vec2 local) const override;

private:
    void DrawPiece(const DrawContext& context, const Rect& piece, const Rect& share, const Rect& filled,
                   const std::string& texture) const;

    float fill_ = 1;
};

}  // namespace engine
