/*
 * Loads an SVG source and rewrites its tree in place until it holds plain SVG. The constructor
 * notes each element's line, then expands from the top down: plain elements have their paints
 * resolved and their children visited, while the baker's own become groups filled with generated
 * markup, which is expanded in turn. Gradients and clip paths gather in definitions_ on the way,
 * and Wrap puts them into every document that SvgWithout and SvgOf return. A Drawing keeps a
 * reference to its Studio, which must outlive it.
 */
#include "baker/drawing.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <regex>
#include <sstream>

namespace baker {
namespace {

// An error that already names its line.
struct LocatedError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

constexpr const char* kLineAttribute = "source-line";

long LineAt(const std::string& source, ptrdiff_t offset) {
    return 1 + std::count(source.begin(), source.begin() + offset, '\n');
}

// Raw format adds no indentation or line breaks, so the text can be parsed again without gaining
// whitespace.
std::string ToText(pugi::xml_node node) {
    std::ostringstream out;
    node.print(out, "", pugi::format_raw);
    return std::move(out).str();
}

std::string ChildrenToText(pugi::xml_node node) {
    std::string text;
    for (const pugi::xml_node child : node.children()) text += ToText(child);
    return text;
}

// Names outside this list go to Markup, which throws for those that it does not know either.
// "object" and "shot" are not SVG, but they pass as they stand and only their contents are
// expanded.
bool IsPlainSvg(const std::string& name) {
    static const std::set<std::string> names = {"svg",      "g",      "path",    "rect",           "circle",
                                                "ellipse",  "line",   "polygon", "text",           "tspan",
                                                "polyline", "use",    "defs",    "linearGradient", "radialGradient",
                                                "stop",     "mask",   "pattern", "clipPath",       "symbol",
                                                "title",    "object", "shot"};
    return names.contains(name);
}

// Each copy gets its own `seed`, so that the seeded elements in it differ.
std::string Copy(pugi::xml_node node, const std::string& attributes, int index) {
    return fmt::format(R"(<g copy="{}" {}>{}</g>)", index, attributes, ChildrenToText(node));
}

// Folds the indices of all enclosing copies into one number, from the inside out. The + 1 tells
// copy 0 from no copy at all, and the factor makes nesting order count: copy 2 inside copy 1 gives
// 3 * 131 + 2 = 395, copy 1 inside copy 2 gives 2 * 131 + 3 = 265.
unsigned Salt(pugi::xml_node node) {
    unsigned salt = 0;
    for (; node; node = node.parent()) {
        if (const auto copy = node.attribute("copy")) salt = salt * 131 + copy.as_uint() + 1;
    }
    return salt;
}

// Copy 0 stays in place. Copy i is scaled by scale^i, turned by i turns about (x, y), then shifted
// by i steps; with a scale of 0.5 the sizes run 1, 0.5, 0.25.
std::string Repeat(pugi::xml_node node, const Element& e) {
    const auto colors = e.Colors("colors", "");
    std::string copies;
    for (int i = 0; i < int(e.Size("n", 0)); ++i) {
        std::string attributes = fmt::format("transform='translate({} {}) rotate({} {} {}) scale({})'",
                                             i * e.Number("dx", 0), i * e.Number("dy", 0), i * e.Number("turn", 0),
                                             e.Number("x", 0), e.Number("y", 0), std::pow(e.Number("scale", 1), i));
        // The colours go round in turn. Shapes inside the copy pick theirs up through
        // currentColor.
        if (!colors.empty()) attributes += fmt::format(" color='{}'", colors[size_t(i) % colors.size()].Hex());
        copies += Copy(node, attributes, i);
    }
    return copies;
}

// Draws `n` copies at random places in the element's bounds. The dice are rolled in a fixed order,
// all depths first and then x, angle, scale and colour for each copy; adding a roll or moving one
// changes existing pictures.
std::string Scatter(pugi::xml_node node, Element& e) {
    const Box box = e.Bounds();
    // The fallback keeps the list from being empty, since Pick takes a remainder by its size.
    const auto colors = e.Colors("colors", "#fff");
    const double vary = e.Number("vary", 0.25), turn = e.Number("turn", 0);
    std::vector<double> depths(size_t(e.Size("n", 0)));
    for (double& depth : depths) depth = e.Random(0, 1);
    std::ranges::sort(depths);  // the far ones first
    std::string copies;
    for (int i = 0; const double depth : depths) {
        const double x = e.Random(box.x, box.Right()), angle = e.Random(-turn, turn);
        // Depth 0 is the top of the box and 1 the bottom, where copies reach `grow` times their
        // size. With grow 3 and vary 0.25, a copy at depth 0.5 is 2 times as large, give or take a
        // quarter: 1.5 to 2.5.
        const double scale = e.Random(1 - vary, 1 + vary) * std::lerp(1, e.Number("grow", 1), depth);
        copies += Copy(node,
                       fmt::format("transform='translate({:.1f} {:.1f}) rotate({:.0f}) scale({:.2f})' color='{}'", x,
                                   box.y + box.h * depth, angle, scale, e.Pick(colors).Hex()),
                       i++);
    }
    return copies;
}

// The matrix sends a point p to 2x - p, so with x = 100 a point at 30 lands at 170. The halves are
// copies 0 and 1, so seeded elements in them roll different dice.
std::string Mirror(pugi::xml_node node, const Element& e) {
    return Copy(node, "", 0) + Copy(node, fmt::format("transform='matrix(-1 0 0 1 {} 0)'", 2 * e.Number("x", 0)), 1);
}

}  // namespace

Studio::Studio(const fs::path& projectRoot) : root(projectRoot), catalogue(projectRoot) {
    // The file's stem becomes the element's name. Plain SVG names and built-in elements are looked
    // up earlier, so a prop that shares such a name is not reached.
    for (const fs::path& file : FilesIn(root / "assets/props", ".svg")) props[file.stem()] = ReadFile(file);
}

Drawing::Drawing(const Studio& studio, const fs::path& file) : studio_(studio) {
    const std::string source = ReadFile(file);
    if (const auto result = document_.load_buffer(source.data(), source.size()); !result) {
        throw std::runtime_error(fmt::format("line {}: {}", LineAt(source, result.offset), result.description()));
    }
    // Expansion moves elements about, so each takes its line along.
    for (const pugi::xpath_node& found : Root().select_nodes("//*")) {
        // An offset can be read only while the element keeps its parsed name and the document has
        // a single buffer. ExpandOwnElement ends both, so all lines are noted before any
        // expansion. Copies made later carry the attribute with them, and errors in them still
        // name the source line.
        pugi::xml_node node = found.node();
        node.append_attribute(kLineAttribute) = LineAt(source, node.offset_debug());
    }
    ExpandChildren(Root());
}

Box Drawing::ViewBox() const {
    Box box;
    std::istringstream numbers(Root().attribute("viewBox").value());
    // The four numbers must be separated by whitespace; a comma stops the reading and throws.
    if (!(numbers >> box.x >> box.y >> box.w >> box.h)) throw std::runtime_error("the drawing has no viewBox");
    return box;
}

void Drawing::ExpandChildren(pugi::xml_node node) {
    // Expand alters a child in place and never takes it out of its parent, so the loop can go on
    // from it.
    for (const pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element) Expand(child);
    }
}

void Drawing::Expand(pugi::xml_node node) {
    const std::string name = node.name();
    try {
        if (!IsPlainSvg(name)) {
            ExpandOwnElement(node);
            return;
        }
        // A missing attribute reads as empty text, which ResolvePaint leaves alone.
        for (const char* paint : {"fill", "stroke"}) ResolvePaint(node.attribute(paint));
        ExpandChildren(node);
    } catch (const LocatedError&) {
        // The innermost element with a line has already put its name to this error, so the outer
        // ones pass it on unchanged. This handler must stand before the general one, which would
        // catch it too.
        throw;
    } catch (const std::exception& error) {
        const int line = node.attribute(kLineAttribute).as_int();
        if (line == 0) throw;  // made by an expansion: the element that made it reports
        throw LocatedError(fmt::format("line {}: <{}>: {}", line, name, error.what()));
    }
}

// The element becomes a group that keeps its transform and the like, and holds what it draws.
void Drawing::ExpandOwnElement(pugi::xml_node node) {
    // The markup is made first because repeat, scatter and mirror print the children that are
    // removed below, and the name is read before "g" replaces it.
    const std::string markup = Markup(node);
    const bool isSprite = std::string_view(node.name()) == "sprite";
    node.remove_children();
    node.set_name("g");
    // Markup without any element does not parse, so a brush that painted nothing ends up here.
    if (!node.append_buffer(markup.data(), markup.size())) throw std::runtime_error("it is too small to draw anything");
    if (!isSprite) ExpandChildren(node);  // a sprite is plain SVG already
}

std::string Drawing::Markup(pugi::xml_node node) {
    const std::string name = node.name();
    // The node must still be in the tree here, since Salt climbs through its parents to find the
    // copies around it.
    Element element(node, Salt(node));
    if (name == "repeat") return Repeat(node, element);
    if (name == "scatter") return Scatter(node, element);
    if (name == "mirror") return Mirror(node, element);
    if (name == "sprite") return Sprite(element);
    if (SurfaceBrushes().contains(name)) return Brush(SurfaceBrushes(), node, element, true);
    if (NatureBrushes().contains(name)) return Brush(NatureBrushes(), node, element, false);
    if (StreetBrushes().contains(name)) return Brush(StreetBrushes(), node, element, false);
    if (studio_.props.contains(name)) return Prop(name, element);
    throw std::runtime_error("there is no element " + name + " (filters and images are not allowed)");
}

// With `clip`, what the brush paints is cut to the element's outline. The clip path sits among the
// shared definitions, yet it is measured in the coordinates of the group that refers to it, so it
// follows the element's transforms.
std::string Drawing::Brush(const Brushes& brushes, pugi::xml_node node, Element& element, bool clip) {
    Painter painter;
    brushes.at(node.name())(element, painter);
    if (!clip) return painter.Svg();
    definitions_ += fmt::format(R"(<clipPath id="clip-{}"><path d="{}"/></clipPath>)", ++clips_, element.Outline());
    return fmt::format("<g clip-path='url(#clip-{})'>{}</g>", clips_, painter.Svg());
}

// A template stands on the origin. "$1", "$2"... are its colours; where its default offers a choice ("#a|#b"),
// the dice choose.
std::string Drawing::Prop(const std::string& name, Element& element) const {
    pugi::xml_document prop;
    prop.load_string(studio_.props.at(name).c_str());
    // Only the attributes of the template's root are read through this, so its salt does not
    // matter; the dice below are those of the element in the source.
    const Element defaults(prop.document_element(), 0);
    const auto given = element.Colors("colors", "");
    std::string body = ChildrenToText(prop.document_element());
    std::istringstream slots(defaults.Text("colors"));
    size_t index = 0;
    for (std::string slot; slots >> slot; ++index) {
        // "#a|#b" becomes "#a #b", which Colors reads as two choices. A given colour takes its
        // slot without a roll, so the slots after it see different dice.
        std::ranges::replace(slot, '|', ' ');
        const Color color = index < given.size() ? given[index] : element.Pick(defaults.Colors("", slot.c_str()));
        body = std::regex_replace(body, std::regex(fmt::format(R"(\${})", index + 1)), color.Hex());
    }
    // Height leads, and width follows it unless `w` is given. A template of 40 by 80 with h = 160
    // is doubled both ways; adding w = 40 leaves its width at 1.
    const double scaleY = element.Size("h", defaults.Number("height")) / defaults.Number("height");
    const double scaleX = element.Has("w") ? element.Number("w") / defaults.Number("width") : scaleY;
    return fmt::format("<g transform='translate({} {}) scale({} {})'>{}</g>", element.Number("x", 0),
                       element.Number("y", 0), element.Has("flip") ? -scaleX : scaleX, scaleY, body);
}

std::string Drawing::Sprite(const Element& e) {
    const std::string name = e.Text("name");
    spritesDrawn_.insert(name);
    pugi::xml_document sprite;
    sprite.load_string(studio_.catalogue.Svg(name).c_str());
    // Two sprites in one drawing may have used the same id.
    const std::string prefix = std::regex_replace(name, std::regex(":"), "-") + "-";
    // Puts the prefix on ids and on references to them alike, so id="a" in the sprite "oak"
    // becomes id="oak-a" and url(#a) becomes url(#oak-a). The pattern can count on double quotes,
    // because pugixml prints attributes with them whatever the sprite's file used.
    const std::string body = std::regex_replace(ChildrenToText(sprite.document_element()),
                                                std::regex(R"( id="|url\(#|href="#)"), "$&" + prefix);
    // Some emoji draw beyond their box and leave it to the box to cut them off.
    if (!spriteBoxDefined_)
        definitions_ +=
            fmt::format(R"(<clipPath id="sprite-box"><rect width="{0}" height="{0}"/></clipPath>)", kSpriteSide);
    spriteBoxDefined_ = true;
    const double scale = e.Size("size", 0) / kSpriteSide;
    const std::string clipped = "<g clip-path='url(#sprite-box)'>" + body + "</g>";
    // The last translate brings the middle of the 128-unit square to the origin, so (x, y) is the
    // sprite's centre and it turns and flips about that point. The clipping lies inside the
    // scaling, where the box still measures 128.
    return fmt::format("<g transform='translate({} {}) rotate({}) scale({} {}) translate(-64 -64)'>{}</g>",
                       e.Number("x", 0), e.Number("y", 0), e.Number("angle", 0), e.Has("flip") ? -scale : scale, scale,
                       clipped);
}

// "#a #b" is a gradient from top to bottom, "across #a #b" one from left to right, "radial #a #b" one outwards.
// A stop may carry an opacity: "#a/0.5".
void Drawing::ResolvePaint(pugi::xml_attribute paint) {
    const std::string text = paint.value();
    if (text.find('#') == std::string::npos || text.starts_with("url(")) return;
    std::istringstream stream(text);
    std::vector<std::string> stops{std::istream_iterator<std::string>(stream), {}};
    // "#c84/0.5" becomes "#cc884480", as 0.5 * 255 rounds to 128. Color::Parse would refuse those
    // eight digits, so a paint must be resolved only once; this holds because own elements copy
    // their children before these are expanded.
    if (stops.size() == 1) {
        const size_t slash = stops[0].find('/');
        const Color color = Color::Parse(stops[0].substr(0, slash));
        const long alpha = slash == std::string::npos ? 255 : std::lround(std::stod(stops[0].substr(slash + 1)) * 255);
        paint.set_value(fmt::format("{}{:02x}", color.Hex(), alpha).c_str());
        return;
    }
    // The paint's text is the key, so equal paints share one gradient, and only the first use goes
    // on to define it. The size is taken before the insertion, which makes the first id "paint-0".
    const auto [entry, isNew] = gradientIds_.try_emplace(text, fmt::format("paint-{}", gradientIds_.size()));
    paint.set_value(fmt::format("url(#{})", entry->second).c_str());
    if (!isNew) return;

    const bool across = stops[0] == "across", radial = stops[0] == "radial";
    if (across || radial) stops.erase(stops.begin());
    const char* tag = radial ? "radialGradient" : "linearGradient";
    // The flags print as 1 or 0: "across" gives x2=1, y2=0, and the default x2=0, y2=1 runs
    // downwards. A radial gradient has no use for either and takes its standard centre and radius.
    definitions_ += fmt::format(R"(<{} id="{}" x2="{:d}" y2="{:d}">)", tag, entry->second, across, !across);
    for (size_t i = 0; i < stops.size(); ++i) {
        const size_t slash = stops[i].find('/');
        // Stops are spread evenly: three of them lie at 0, 0.5 and 1. The max avoids dividing by
        // zero when a single colour is left after the leading word.
        definitions_ += fmt::format(R"(<stop offset="{}" stop-color="{}" stop-opacity="{}"/>)",
                                    double(i) / double(std::max<size_t>(1, stops.size() - 1)),
                                    Color::Parse(stops[i].substr(0, slash)).Hex(),
                                    slash == std::string::npos ? "1" : stops[i].substr(slash + 1));
    }
    definitions_ += fmt::format("</{}>", tag);
}

// All definitions go into each document, used there or not. Of the source's root only the viewBox
// is kept; the font settings here are inherited by its text.
std::string Drawing::Wrap(const std::string& content) const {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{}" font-family="DejaVu Serif" )"
                       R"(font-weight="bold" text-anchor="middle"><defs>{}</defs>{}</svg>)",
                       Root().attribute("viewBox").value(), definitions_, content);
}

std::string Drawing::SvgWithout(const std::set<std::string>& ids) const {
    std::string content;
    for (const pugi::xml_node child : Root().children()) {
        if (!ids.contains(child.attribute("id").value())) content += ToText(child);
    }
    return Wrap(content);
}

// Content inside <defs> is not drawn by itself, so only the wanted group shows.
std::string Drawing::SvgOf(const std::string& id) const {
    const pugi::xml_node group = Root().find_child_by_attribute("id", id.c_str());
    if (!group) return "";
    // The rest stays within reach of <use>.
    std::string rest;
    for (const pugi::xml_node child : Root().children()) {
        if (child != group) rest += ToText(child);
    }
    return Wrap("<defs>" + rest + "</defs>" + ToText(group));
}

}  // namespace baker
