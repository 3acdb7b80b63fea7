#pragma once

#include <fmt/format.h>

#include <functional>
#include <map>
#include <pugixml.hpp>
#include <random>
#include <string>
#include <vector>

#include "baker/color.h"

namespace baker {

struct Box {
    double x = 0, y = 0, w = 0, h = 0;

    double Right() const { return x + w; }
    double Bottom() const { return y + h; }
};

// One of the baker's own elements in a source: its attributes, and dice seeded by them, so that editing one
// element never changes another.
class Element {
public:
    Element(pugi::xml_node node, unsigned salt);

    bool Has(const char* name) const { return !node_.attribute(name).empty(); }
    std::string Text(const char* name, const char* fallback = "") const;
    double Number(const char* name) const;  // throws when it is missing
    double Number(const char* name, double fallback) const { return Has(name) ? Number(name) : fallback; }
    double Size(const char* name, double fallback) const;  // throws unless it is at least one unit
    std::vector<Color> Colors(const char* name, const char* fallback) const;

    // The area that it fills: a path `d`, a polygon `points`, or the rectangle `x`, `y`, `w`, `h`.
    std::string Outline() const;
    Box Bounds() const;

    double Random(double low, double high) { return low + (high - low) * (double(dice_()) / 4294967296.); }
    size_t Index(size_t count) { return dice_() % count; }
    Color Pick(const std::vector<Color>& colors) { return colors[Index(colors.size())]; }

private:
    pugi::xml_node node_;
    std::mt19937 dice_;
};

// Collects shapes. Those of one paint within a layer become one path, which renders far faster than an element each.
class Painter {
public:
    void Fill(Color color, const std::string& path, double opacity = 1);
    void Stroke(Color color, double width, const std::string& path, double opacity = 1);

    // What is painted next lies above all that came before. Within a layer the order of paints is their first use.
    void NextLayer();
    void Raw(const std::string& svg);
    std::string Svg();

private:
    void Add(const std::string& paint, const std::string& path);

    std::string done_;
    std::vector<std::pair<std::string, std::string>> layer_;
};

std::string RectPath(double x, double y, double w, double h, double radius = 0);
std::string OvalPath(double x, double y, double rx, double ry);
std::string LinePath(double x1, double y1, double x2, double y2);
std::string LeafPath(double x, double y, double length, double width, double radians);

// What draws each element, by its name.
using Brushes = std::map<std::string, std::function<void(Element&, Painter&)>>;
const Brushes& SurfaceBrushes();  // clipped to the element's outline
const Brushes& NatureBrushes();
const Brushes& StreetBrushes();

}  // namespace baker
