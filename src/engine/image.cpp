/*
 * Loads the sprite index and turns an Image into textured quads. The library reads the index in
 * its constructor, and Get looks names up in the instance that the run state holds. Draw works out
 * the box, gives up if it misses the clip, and passes it to DrawPiece whole, in strips or in nine
 * slices. DrawPiece trims a piece to the filled share and matches the texture coordinates to it,
 * then SpareOverdraw may hide or absorb what lies beneath the new quad. For a sprite with a mask,
 * HitTest measures against the same DrawnRect, so taps follow the picture.
 */
#include "engine/image.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "engine/world.h"

namespace engine {
namespace {

// When the quad just added fills the screen, no pixel needs to be drawn both beneath it and by it.
void SpareOverdraw(DrawList& list) {
    const Quad& top = list.quads.back();
    const Vec2 covered = top.box.Intersect(top.clip).Size();
    // A turned quad is passed over because its box is not the area it covers. A shortfall of less
    // than 0.5 still counts as full cover.
    if (top.degrees != 0 || covered.x <= list.screen.x - 0.5F || covered.y <= list.screen.y - 0.5F) return;
    if (top.opaque) {
        list.firstVisible = list.quads.size() - 1;
    } else if (top.texture.empty() && std::max({top.color.r, top.color.g, top.color.b}) <= 0) {
        // A black veil looks the same as everything beneath it drawn darker.
        const float light = 1 - top.color.a;
        // The alpha of shade stays 1, so quads keep their own transparency. A veil of alpha 0.6
        // leaves light 0.4: white beneath it becomes 0.4 grey, just as blending would give.
        const Color shade{light, light, light};
        list.quads.pop_back();
        list.background = list.background * shade;
        for (Quad& quad : list.quads) quad.color = quad.color * shade;
    }
}

}  // namespace

SpriteLibrary::SpriteLibrary() {
    const std::string file = "ui/index.json";
    try {
        const auto index = nlohmann::json::parse(Use<Files>().ReadAsset(file));
        for (const auto& [name, entry] : index.items()) {
            Sprite& sprite = sprites_[name];
            // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole name is
            // kept.
            sprite.name = name.substr(name.rfind('/') + 1);
            sprite.texture = entry.at("file");
            sprite.size = {entry.at("size").at(0), entry.at("size").at(1)};
            sprite.slice = entry.at("slice");
            sprite.solid = entry.at("solid");
            sprite.strips = entry.value("strips", std::vector<std::string>());
        }
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error("the asset " + file + " is damaged: " + error.what());
    }
}

const Sprite& SpriteLibrary::Get(const std::string& name) {
    const auto& sprites = RunState<SpriteLibrary>().sprites_;
    const auto found = sprites.find(name);
    if (found == sprites.end()) throw std::runtime_error("the asset ui/" + name + " is missing");
    return found->second;
}

void Image::ShowAtNaturalSize(const Sprite& shown) {
    sprite = shown;
    GetNode().size = shown.size;
}

Rect Image::DrawnRect() const {
    const Rect box = GetNode().LocalRect();
    if (fit == Fit::kNatural) return Rect::Around(box.Centre(), sprite.size);
    if (fit != Fit::kInside || sprite.texture.empty()) return box;
    // The smaller ratio wins: a 200 by 100 sprite in a 100 by 100 box is scaled by 0.5, to 100 by
    // 50.
    return Rect::Around(box.Centre(),
                        sprite.size * std::min(box.Size().x / sprite.size.x, box.Size().y / sprite.size.y));
}

// Draws what lies within `filled` of a piece that shows `share` of the texture, y up.
void Image::DrawPiece(const DrawContext& context, const Rect& piece, const Rect& share, const Rect& filled,
                      const std::string& texture) const {
    const Rect part = piece.Intersect(filled);
    Quad* quad = part.Empty() ? nullptr : context.Add(part, color);
    if (!quad) return;
    const auto toUv = [&](float x, float y) {
        const Vec2 at = share.At({(x - piece.min.x) / piece.Size().x, (y - piece.min.y) / piece.Size().y});
        // Shares run upwards but uv runs downwards, hence 1 - at.y.
        return sprite.uv.At({at.x, 1 - at.y});
    };
    quad->texture = texture;
    quad->uv = {toUv(part.min.x, part.max.y), toUv(part.max.x, part.min.y)};

    // A solid sprite may still have a see-through border, so of nine slices only the centre one,
    // whose share touches no edge of the texture, can count as opaque.
    const bool middle = sprite.slice <= 0 || (share.min.x > 0 && share.min.y > 0 && share.max.x < 1 && share.max.y < 1);
    quad->opaque = quad->color.a >= 1 && quad->degrees == 0 && (sprite.texture.empty() || (sprite.solid && middle));
    SpareOverdraw(context.list);
}

void Image::Draw(const DrawContext& context) {
    if (!enabled) return;
    const Rect box = DrawnRect();
    // Every piece lies within the box, so none of them would show.
    if (context.transform.Bounds(box).Intersect(context.clip).Empty()) return;
    // Filling from the top keeps the upper part: a fill of 0.25 starts at 0.75 of the height.
    const Rect filled =
        fillFrom == FillFrom::kLeftEdge ? Rect{box.min, box.At({fill_, 1})} : Rect{box.At({0, 1 - fill_}), box.max};
    if (!sprite.strips.empty()) {
        // A strip out of view adds no quad, so its texture is never loaded.
        const float count = float(sprite.strips.size());
        for (size_t i = 0; i < sprite.strips.size(); ++i) {
            const Rect strip{box.At({float(i) / count, 0}), box.At({float(i + 1) / count, 1})};
            DrawPiece(context, strip, {{0, 0}, {1, 1}}, filled, sprite.strips[i]);
        }
        return;
    }
    if (sprite.slice <= 0) {
        DrawPiece(context, box, {{0, 0}, {1, 1}}, filled, sprite.texture);
        return;
    }
    // Capping at half the box keeps opposite corners from overlapping: a slice of 20 in a 30 by 50
    // box gives a border of 15, while cut still takes the full 20 from the texture.
    const float border = std::min({sprite.slice, box.Size().x / 2, box.Size().y / 2});
    const Vec2 inset{border, border}, cut{sprite.slice / sprite.size.x, sprite.slice / sprite.size.y};
    const std::array<Vec2, 4> edges = {box.min, box.min + inset, box.max - inset, box.max};
    const std::array<Vec2, 4> cuts = {Vec2(), cut, Vec2{1, 1} - cut, Vec2{1, 1}};
    for (size_t y = 0; y < 3; ++y) {
        for (size_t x = 0; x < 3; ++x) {
            if (fit == Fit::kBorder && x == 1 && y == 1) continue;
            DrawPiece(context, {{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}},
                      {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}}, filled, sprite.texture);
        }
    }
}

Hit Image::HitTest(Vec2 local) const {
    if (!enabled || !catchesTaps) return Hit::kMiss;
    if (!sprite.mask) return Hit::kExact;
    const Rect drawn = DrawnRect();
    if (!drawn.Contains(local)) return Hit::kNear;
    // A share of exactly 1 would index one past the end, so it is cut to the last cell: with 8
    // cells, 8 becomes 7.
    const auto cell = [](float share, size_t count) { return std::min(size_t(share * float(count)), count - 1); };
    const std::string& row = (*sprite.mask)[cell((drawn.max.y - local.y) / drawn.Size().y, sprite.mask->size())];
    return row[cell((local.x - drawn.min.x) / drawn.Size().x, row.size())] == '#' ? Hit::kExact : Hit::kNear;
}

}  // namespace engine
