/*
 * Finds sprites by name and hands them out as SVG text or as pixels. The constructor fills two
 * maps, from a name to an icon and from an icon to its SVG body. Svg goes through both, unless the
 * folder holds a drawing of that name. Render builds on Svg and rasterises twice, first to measure
 * the ink and then to draw it.
 */
#include "baker/catalogue.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <numbers>
#include <sstream>

namespace baker {

Catalogue::Catalogue(const fs::path& root) : folder_(root / "assets/sprites") {
    for (const fs::path& table : FilesIn(folder_, ".tsv")) {
        std::istringstream lines(ReadFile(table));
        for (std::string name, icon; lines >> name >> icon;) emojiByName_[name] = icon;
    }
    auto set = nlohmann::json::parse(ReadFile(root / "node_modules/@iconify-json/noto/icons.json"));
    for (auto& [icon, entry] : set["icons"].items()) {
        emojiBodies_[icon] = std::move(entry["body"].get_ref<std::string&>());
    }
}

std::string Catalogue::Svg(const std::string& name) const {
    if (const fs::path drawn = folder_ / (name + ".svg"); fs::exists(drawn)) return ReadFile(drawn);

    constexpr std::string_view kDirect = "emoji:";
    std::string icon;
    if (name.starts_with(kDirect)) icon = name.substr(kDirect.size());
    // The table is asked last, so its entry wins over an icon taken from the prefix.
    if (const auto picked = emojiByName_.find(name); picked != emojiByName_.end()) icon = picked->second;
    const auto body = emojiBodies_.find(icon);
    if (body == emojiBodies_.end()) throw std::runtime_error(fmt::format("there is no sprite \"{}\"", name));
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 128 128">{}</svg>)", body->second);
}

Bitmap Catalogue::Render(const std::string& name, double size, double degrees, bool flip) const {
    const std::string svg = Svg(name);
    const Area ink = RenderSvg(svg, kSpriteSide, kSpriteSide, 1).InkBounds();
    if (ink.width == 0) throw std::runtime_error(fmt::format("the sprite \"{}\" draws nothing", name));

    const double scale = size / std::max(ink.width, ink.height);
    // A square turned by 45 degrees is sqrt(2) times as wide: size 100 gives 141 + 8 = 149 pixels,
    // the 8 being spare room at the edges.
    const int side = int(size * std::numbers::sqrt2) + 8;
    // Turned within the document: librsvg 2.54 fails on some sprites when the canvas itself is turned.
    const std::string turned = fmt::format(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{0} {0} {1} {1}">)svg"
        R"svg(<g transform="rotate({2}) scale({3} {4}) translate({5} {6})"><svg width="128" height="128"{7}</g></svg>)svg",
        -side / 2., side, degrees, flip ? -scale : scale, scale, -ink.x - ink.width / 2., -ink.y - ink.height / 2.,
        svg.substr(svg.find("<svg") + 4));
    // The transforms above work from right to left: the ink's centre goes to the origin, which is
    // the middle of the canvas, then it is scaled and flipped, then turned. A flip therefore does
    // not reverse the turn.
    const Bitmap bitmap = RenderSvg(turned, side, side, 1);
    return bitmap.Crop(bitmap.InkBounds());
}

std::vector<std::string> Catalogue::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, icon] : emojiByName_) names.push_back(name);
    for (const fs::path& file : FilesIn(folder_, ".svg")) names.push_back(file.stem());
    std::ranges::sort(names);
    return names;
}

}  // namespace baker
