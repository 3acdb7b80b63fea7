/*
 * Reads the attributes of the baker's own elements and builds the paths that brushes paint with.
 * Element turns attributes into checked numbers, colours and areas, and seeds the dice. Painter
 * gathers path data by paint in the current layer, and NextLayer turns that layer into finished
 * SVG; Raw and Svg call it first, so nothing pending is lost or put out of order.
 */
#include "baker/element.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "baker/bitmap.h"

namespace baker {

Element::Element(pugi::xml_node node, unsigned salt) : node_(node) {
    std::string key = std::to_string(salt);
    // Only place, shape and `seed` feed the dice, together with the salt. Changing colours thus
    // keeps the arrangement, while moving the element rolls a new one.
    for (const char* name : {"x", "y", "w", "h", "d", "points", "seed"}) key += node.attribute(name).value();
    std::seed_seq seed(key.begin(), key.end());
    dice_.seed(seed);
}

std::string Element::Text(const char* name, const char* fallback) const {
    return node_.attribute(name).as_string(fallback);
}

double Element::Number(const char* name) const {
    const std::string text = Text(name);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses leftovers, as in "12px". A missing attribute fails as well, since
    // empty text holds no number.
    if (error != std::errc() || end != text.data() + text.size()) {
        throw std::runtime_error(fmt::format("\"{}\" must be a number", name));
    }
    return value;
}

double Element::Size(const char* name, double fallback) const {
    const double size = Number(name, fallback);
    // The fallback is checked too, so callers that pass 0 make the attribute compulsory.
    if (size < 1) throw std::runtime_error(fmt::format("\"{}\" must be 1 or more", name));
    return size;
}

std::vector<Color> Element::Colors(const char* name, const char* fallback) const {
    std::vector<Color> colors;
    std::istringstream words(Text(name).empty() ? fallback : Text(name));
    for (std::string word; words >> word;) colors.push_back(Color::Parse(word));
    return colors;
}

std::string Element::Outline() const {
    if (Has("d")) return Text("d");
    // Further pairs after an "M" count as lines, so a polygon's points serve as path data
    // unchanged.
    if (Has("points")) return "M" + Text("points") + "Z";
    return RectPath(Number("x", 0), Number("y", 0), Number("w"), Number("h"));
}

Box Element::Bounds() const {
    if (!Has("d") && !Has("points")) return {Number("x", 0), Number("y", 0), Number("w"), Number("h")};
    // Rendering the outline small spares us a path parser; the margin covers the coarseness.
    constexpr double kReach = 3072, kCell = 12;
    const std::string svg =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{0} {0} {1} {1}"><path d="{2}"/></svg>)",
                    -kReach, 2 * kReach, Outline());
    // At 12 units a pixel the canvas is 6144 / 12 = 512 pixels wide, and whatever lies beyond 3072
    // units from the origin is not seen. Going back, ink from pixel 256 on starts at 256 * 12 -
    // 3072 - 2 = -2.
    const Area ink = RenderSvg(svg, 2 * kReach, 2 * kReach, 1 / kCell).InkBounds();
    return {ink.x * kCell - kReach - 2, ink.y * kCell - kReach - 2, ink.width * kCell + 4, ink.height * kCell + 4};
}

void Painter::Fill(Color color, const std::string& path, double opacity) {
    Add(fmt::format(R"(fill="{}" fill-opacity="{:.2f}" stroke="none")", color.Hex(), opacity), path);
}

void Painter::Stroke(Color color, double width, const std::string& path, double opacity) {
    Add(fmt::format(R"(fill="none" stroke="{}" stroke-width="{:.1f}" stroke-opacity="{:.2f}" stroke-linecap="round")",
                    color.Hex(), width, opacity),
        path);
}

// Shapes of one paint share a path at the place of its first use: after red, blue, red, the second
// red lies under the blue. Overlaps within a path are filled once, so translucent shapes do not
// add up there.
void Painter::Add(const std::string& paint, const std::string& path) {
    const auto same = std::ranges::find(layer_, paint, &std::pair<std::string, std::string>::first);
    if (same == layer_.end()) {
        layer_.emplace_back(paint, path);
    } else {
        same->second += path;
    }
}

void Painter::NextLayer() {
    for (const auto& [paint, path] : layer_) done_ += fmt::format(R"(<path {} d="{}"/>)", paint, path);
    layer_.clear();
}

void Painter::Raw(const std::string& svg) {
    NextLayer();
    done_ += svg;
}

std::string Painter::Svg() {
    NextLayer();
    return done_;
}

// Like OvalPath and LeafPath, it runs clockwise for positive sizes. Under SVG's default nonzero
// rule, shapes that Painter joins therefore merge where they overlap; one running the other way
// would cut a hole.
std::string RectPath(double x, double y, double w, double h, double radius) {
    if (radius <= 0) return fmt::format("M{:.1f} {:.1f}h{:.1f}v{:.1f}h{:.1f}z", x, y, w, h, -w);
    // Half of each side is the limit, as more would make the straight parts negative: 10 by 40
    // with radius 8 gets 5.
    const double r = std::min({radius, w / 2, h / 2});
    return fmt::format(
        "M{0:.1f} {1:.1f}h{2:.1f}q{4:.1f} 0 {4:.1f} {4:.1f}v{3:.1f}q0 {4:.1f} {5:.1f} {4:.1f}"
        "h{6:.1f}q{5:.1f} 0 {5:.1f} {5:.1f}v{7:.1f}q0 {5:.1f} {4:.1f} {5:.1f}z",
        x + r, y, w - 2 * r, h - 2 * r, r, -r, 2 * r - w, 2 * r - h);
}

// Two half turns are needed, because an arc that ends where it starts draws nothing.
std::string OvalPath(double x, double y, double rx, double ry) {
    return fmt::format("M{0:.1f} {1:.1f}a{2:.2f} {3:.2f} 0 0 1 {4:.2f} 0a{2:.2f} {3:.2f} 0 0 1 {5:.2f} 0z", x - rx, y,
                       rx, ry, 2 * rx, -2 * rx);
}

std::string LinePath(double x1, double y1, double x2, double y2) {
    return fmt::format("M{:.1f} {:.1f}L{:.1f} {:.1f}", x1, y1, x2, y2);
}

// The leaf grows from (x, y) towards `radians`. A quadratic curve reaches half as far as its
// control point, so the two sides bulge by width / 2 each and the leaf is `width` across.
std::string LeafPath(double x, double y, double length, double width, double radians) {
    const double dx = std::cos(radians) * length, dy = std::sin(radians) * length;
    const double nx = std::sin(radians) * width, ny = -std::cos(radians) * width;
    return fmt::format("M{:.1f} {:.1f}q{:.1f} {:.1f} {:.1f} {:.1f}q{:.1f} {:.1f} {:.1f} {:.1f}z", x, y, dx / 2 + nx,
                       dy / 2 + ny, dx, dy, -dx / 2 - nx, -dy / 2 - ny, -dx, -dy);
}

}  // namespace baker
