/*
 * Builds the node tree of a picture from its backdrop, its sheet of objects and a JSON manifest.
 * The root gets the HiddenObjectScene component, which later finds the objects and shadows among
 * the root's children by name. Atlas turns the manifest's pixel regions into sprites.
 */
#include "play/picture/picture_layout.h"

#include <nlohmann/json.hpp>

#include "core/ui/kit.h"
#include "play/picture/hidden_object_scene.h"

namespace HO {
namespace {

using Json = nlohmann::json;

// At the base scale of 0.92 this is about 1362 x 957, which still covers the frame's largest view
// of 1360 x 928.
constexpr Vec2 kBackdropSize{1480, 1040};

// The checked at() throws on a list that is too short, which BuildPicture reports as a damaged
// asset.
Vec2 PairAt(const Json& numbers, size_t index) {
    return {numbers.at(index), numbers.at(index + 1)};
}

// Cuts sprites out of the picture's sheet of objects.
struct Atlas {
    std::string texture;
    Vec2 pixels;

    Image& Add(Node& node, const Json& region, Vec2 size) const {
        // Pixels become fractions of the sheet: a region that starts at 512 and is 256 wide on a
        // sheet of 2048 runs from 0.25 to 0.375.
        const Vec2 perPixel{1 / pixels.x, 1 / pixels.y}, corner = PairAt(region, 0) * perPixel;
        Image& image = node.Add<Image>();
        image.sprite.texture = texture;
        image.sprite.uv = {corner, corner + PairAt(region, 2) * perPixel};
        image.sprite.size = size;
        image.fit = Image::Fit::kNatural;
        return image;
    }

    Image& AddChild(Node& parent, const std::string& name, const Json& entry) const {
        Node& node = parent.AddChild(name);
        // "place" holds the position in its first two numbers and the size in the next two.
        node.position = PairAt(entry.at("place"), 0);
        node.size = PairAt(entry.at("place"), 2);
        return Add(node, entry.at("region"), node.size);
    }
};

void AddObject(Node& picture, const Atlas& atlas, const Json& entry) {
    Image& image = atlas.AddChild(picture, entry.at("name"), entry);
    const auto mask = std::make_shared<std::vector<std::string>>(entry.at("mask").get<std::vector<std::string>>());
    // A mask without rows or with an empty row is refused here, while the picture is being built,
    // rather than at a tap.
    if (mask->empty() || std::ranges::any_of(*mask, &std::string::empty)) throw std::runtime_error("a mask is empty");
    image.sprite.name = entry.at("sprite");
    image.sprite.mask = mask;
    image.catchesTaps = true;
    // The node takes the size of "box" while the sprite keeps that of "place". ObjectRules
    // measures the node, so the box decides whether the object is large enough.
    image.GetNode().size = PairAt(entry.at("box"), 0);
    // The backdrop has the front layer painted on; this redraws the part of it that lies over the object.
    if (entry.contains("cover")) atlas.Add(image.GetNode().AddChild("front"), entry.at("cover"), image.sprite.size);
}

}  // namespace

void BuildPicture(const std::string& scene, int number) {
    const std::string stem = "pictures/" + scene;
    const std::string text = Use<Files>().ReadAsset(stem + ".json");
    // The node must be called "bg" for HiddenObjectScene::Awake to give it the canvas's name.
    Node& picture = ui::Canvas(fmt::format("ho{}", number), ui::kScene).AddChild("bg");
    picture.size = kBackdropSize;
    Image& backdrop = picture.Add<Image>();
    backdrop.sprite.texture = stem + ".jpg";
    backdrop.sprite.solid = true;
    backdrop.catchesTaps = true;
    picture.Add<HiddenObjectScene>();
    try {
        const Json manifest = Json::parse(text);
        const Atlas atlas{stem + ".webp", PairAt(manifest.at("atlas"), 0)};
        // Shadows go in first, so that among the children they all come before the objects.
        for (const Json& entry : manifest.at("objects")) {
            if (entry.contains("shadow"))
                atlas.AddChild(picture, entry.at("name").get<std::string>() + "_shadow", entry["shadow"]);
        }
        // Candidates keeps this order, so the manifest decides which objects follow one another
        // from round to round.
        for (const Json& entry : manifest.at("objects")) AddObject(picture, atlas, entry);
    } catch (const std::exception& error) {
        // The new error names the asset, which the messages of the JSON library do not.
        throw std::runtime_error("the asset " + stem + ".json is damaged: " + error.what());
    }
}

}  // namespace HO
