#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "baker/picture.h"

namespace baker {
namespace {

using Json = nlohmann::json;

constexpr int kBackdropQuality = 84;
constexpr float kObjectQuality = 88;
constexpr double kThumbnailWidth = 560;

// The game lists an object whose tap box is at least 70 by 30 units; a little more is kinder to a finger.
constexpr double kBoxLongSide = 70, kBoxShortSide = 44;
constexpr int kMaskCell = 4;  // pixels

// Packs bitmaps into rows, the tallest first.
class Atlas {
public:
    void Add(const Bitmap& bitmap) {
        if (!bitmap.Empty()) order_.push_back(&bitmap);
    }

    Bitmap Pack() {
        constexpr int kWidth = 2048, kGap = 4;
        std::ranges::stable_sort(order_, std::greater(), &Bitmap::Height);
        int x = kGap, y = kGap, bottom = 0;
        for (const Bitmap* bitmap : order_) {
            if (x + bitmap->Width() + kGap > kWidth) {
                x = kGap;
                y = bottom;
            }
            places_[bitmap] = {x, y, bitmap->Width(), bitmap->Height()};
            x += bitmap->Width() + kGap;
            bottom = std::max(bottom, y + bitmap->Height() + kGap);
        }
        Bitmap atlas(kWidth, bottom);
        for (const auto& [bitmap, place] : places_) atlas.Draw(*bitmap, place.x, place.y);
        return atlas;
    }

    Json Region(const Bitmap& bitmap) const {
        const Area place = places_.at(&bitmap);
        return {place.x, place.y, place.width, place.height};
    }

private:
    std::vector<const Bitmap*> order_;
    std::map<const Bitmap*, Area> places_;
};

// The centre in the game's units, y up, and the size.
Json Placement(const Patch& patch) {
    const double w = patch.bitmap.Width() / kDensity, h = patch.bitmap.Height() / kDensity;
    const auto rounded = [](double value) { return std::round(value * 100) / 100; };
    return {rounded(patch.x / kDensity + w / 2 - kPictureWidth / 2),
            rounded(kPictureHeight / 2 - patch.y / kDensity - h / 2), rounded(w), rounded(h)};
}

Json TapBox(const HiddenObject& object) {
    double w = object.image.bitmap.Width() / kDensity, h = object.image.bitmap.Height() / kDensity;
    if (object.size >= kSmallestListed) {
        double& longer = w >= h ? w : h;
        double& shorter = w >= h ? h : w;
        longer = std::max(longer, kBoxLongSide);
        shorter = std::max(shorter, kBoxShortSide);
    } else {
        // Turning can stretch a small object's bounds; it must still not pass for a listed one.
        w = std::min(w, kSmallestListed);
        h = std::min(h, kSmallestListed);
    }
    return {std::ceil(w), std::ceil(h)};
}

// A row of text for each row of cells, from the top: "#" where the object is drawn.
Json Mask(const Bitmap& image) {
    const Bitmap small = image.Scaled(1. / kMaskCell);
    Json rows = Json::array();
    for (int y = 0; y < small.Height(); ++y) {
        std::string row;
        for (int x = 0; x < small.Width(); ++x) row += small.Sample(x, y).a > 48 ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

}  // namespace

void WritePicture(const Picture& picture, const fs::path& folder) {
    // Shadows are soft, so half the pixels do for them.
    std::vector<Bitmap> shadows;
    for (const HiddenObject& object : picture.objects) shadows.push_back(object.shadow.bitmap.Scaled(0.5));

    Atlas atlas;
    for (size_t i = 0; i < shadows.size(); ++i) {
        atlas.Add(picture.objects[i].image.bitmap);
        atlas.Add(picture.objects[i].cover);
        atlas.Add(shadows[i]);
    }
    const Bitmap packed = atlas.Pack();

    Json objects = Json::array();
    for (size_t i = 0; i < shadows.size(); ++i) {
        const HiddenObject& object = picture.objects[i];
        Json entry = {{"name", object.name},
                      {"sprite", object.sprite},
                      {"place", Placement(object.image)},
                      {"box", TapBox(object)},
                      {"region", atlas.Region(object.image.bitmap)},
                      {"mask", Mask(object.image.bitmap)}};
        if (!object.cover.Empty()) entry["cover"] = atlas.Region(object.cover);
        if (!shadows[i].Empty())
            entry["shadow"] = {{"place", Placement(object.shadow)}, {"region", atlas.Region(shadows[i])}};
        objects.push_back(std::move(entry));
    }

    // The game lists objects in this order. In the source's order, each list would come from one corner.
    std::mt19937 dice(unsigned(picture.number));
    for (size_t i = objects.size(); i > 1; --i) std::swap(objects[i - 1], objects[dice() % i]);

    const std::string scene = picture.country + std::to_string(picture.number);
    const Area middle{0, int((kPictureHeight - kPhoneHeight) / 2 * kDensity), picture.backdrop.Width(),
                      int(kPhoneHeight * kDensity)};
    WriteFile(folder / (scene + ".jpg"), picture.backdrop.Jpeg(kBackdropQuality));
    WriteFile(folder / (scene + ".webp"), packed.Webp(kObjectQuality));
    WriteFile(folder / (scene + "-thumb.jpg"),
              picture.Composed().Crop(middle).Scaled(kThumbnailWidth / middle.width).Jpeg(88));
    WriteFile(folder / (scene + ".json"),
              Json{{"atlas", {packed.Width(), packed.Height()}}, {"objects", objects}}.dump());
}

}  // namespace baker
