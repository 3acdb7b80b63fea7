// Plants, sky and distance.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "baker/element.h"

namespace baker {
namespace {

// Draws plants, clouds and mountains as vector shapes. Each brush reads positions, sizes and
// colors from an Element, varies them with the Element's random numbers and adds paths to a
// Painter; NatureBrushes lists the brushes by name. Crown covers an oval with one or more Clumps
// and serves both foliage and trees, Frond serves palms and ferns, and Blossoms adds flowers to
// crowns and tufts. Y grows downwards, so heights are subtracted from the root, and an angle of
// about -1.57 points straight up.
constexpr double kTurn = 2 * std::numbers::pi;

struct Oval {
    double x, y, rx, ry;
};

// The square root spreads points evenly over the area. Half the reach encloses a quarter of the
// oval, and a draw of 0.25 gives exactly that reach; without the root, points would crowd the
// middle.
std::pair<double, double> PointIn(Element& e, const Oval& oval) {
    const double angle = e.Random(0, kTurn), reach = std::sqrt(e.Random(0, 1));
    return {oval.x + std::cos(angle) * reach * oval.rx, oval.y + std::sin(angle) * reach * oval.ry};
}

// Draws nothing unless the element names flower colors. The yellow hearts gather in a painter of
// their own and are added last, so that no petal of a later flower covers them.
void Blossoms(Element& e, Painter& p, const Oval& oval, double leaf) {
    const auto colors = e.Colors("flowers", "");
    if (colors.empty()) return;
    Painter hearts;
    p.NextLayer();
    // The count follows the oval's area measured in leaves: radii 40 and 30 with a leaf of 10 give
    // 12 * 0.8 = 9.6, cut to 9, plus 2, so 11 flowers. The 2 keeps some on a very small oval.
    for (int i = int(oval.rx * oval.ry / (leaf * leaf) * 0.8 * e.Number("density", 1)) + 2; i > 0; --i) {
        const auto [x, y] = PointIn(e, oval);
        const Color color = e.Pick(colors).Tone(double(e.Index(3)) * 0.5 - 0.4);
        const double r = leaf * e.Random(0.14, 0.22), start = e.Random(0, kTurn);
        for (int petal = 0; petal < 5; ++petal) {
            const double angle = start + petal * kTurn / 5;
            p.Fill(color, OvalPath(x + std::cos(angle) * r * 1.2, y + std::sin(angle) * r * 1.2, r, r));
        }
        hearts.Fill({1, 0.85, 0.35}, OvalPath(x, y, r * 0.6, r * 0.6));
    }
    p.Raw(hearts.Svg());
}

// Four coats of leaves, each lighter, smaller and nearer the light than the last.
void Clump(Element& e, Painter& p, const Oval& oval, Color color, double leaf) {
    p.NextLayer();
    // A dark oval behind the leaves fills the gaps between them, so the background does not show
    // through the clump.
    p.Fill(color.Tone(-2), OvalPath(oval.x, oval.y, oval.rx * 0.88, oval.ry * 0.88));
    for (int coat = 0; coat < 4; ++coat) {
        // By the last coat the oval has shrunk to 61% and its center has moved left by 18% of rx
        // and up by 33% of ry, which puts the light at the upper left. The share of leaves per
        // area falls from 9 to 3 at the same time, so the darker coats stay visible around the
        // lighter ones.
        const double shrink = 1 - coat * 0.13;
        const Oval part{oval.x - oval.rx * coat * 0.06, oval.y - oval.ry * coat * 0.11, oval.rx * shrink,
                        oval.ry * shrink};
        const Color tone = coat < 3 ? color.Tone(coat * 0.8 - 1.5) : color.Mix({0.95, 0.95, 0.55}, 0.25);
        for (int i = int(part.rx * part.ry / (leaf * leaf) * (9 - coat * 2)) + 3; i > 0; --i) {
            const auto [x, y] = PointIn(e, part);
            p.Fill(tone, LeafPath(x, y, leaf * e.Random(0.8, 1.3), leaf * 0.55, e.Random(0, kTurn)));
        }
    }
}

void Crown(Element& e, Painter& p, const Oval& oval) {
    const auto colors = e.Colors("colors", "#5c9e48");
    const double leaf = e.Size("size", std::clamp(std::min(oval.rx, oval.ry) / 4, 5., 13.));
    // A clump is at most 4.5 leaves in radius. An oval that one clump nearly fills gets just that;
    // a larger or longer one gets a dark body covered by several. With radii 100 and 60 and no
    // size given, the leaf is 13 and r is 58.5, below 100 * 0.6, so int(3.16) + 1 = 4 clumps go on
    // top.
    const double r = std::min({oval.rx, oval.ry, leaf * 4.5});
    if (r < std::max(oval.rx, oval.ry) * 0.6) {
        Clump(e, p, {oval.x, oval.y, oval.rx * 0.85, oval.ry * 0.85}, colors[0].Tone(-0.6), leaf);
        for (int i = int(oval.rx * oval.ry / (r * r) * 1.8) + 1; i > 0; --i) {
            // The centers keep away from the rim by about half a clump, so that the clumps follow
            // the oval's shape without bulging far out of it. Those above the middle turn lighter
            // and those below it darker.
            const auto [x, y] = PointIn(e, {oval.x, oval.y, oval.rx - r * 0.6, oval.ry - r * 0.5});
            Clump(e, p, {x, y, r, r * 0.75}, e.Pick(colors).Tone((oval.y - y) / oval.ry * 0.4), leaf);
        }
    } else {
        Clump(e, p, oval, colors[0], leaf);
    }
    Blossoms(e, p, oval, leaf);
}

Oval OvalOf(const Element& e) {
    const double rx = e.Size("rx", 0);
    // Without ry the oval is a circle of radius rx.
    return {e.Number("x", 0), e.Number("y", 0), rx, e.Size("ry", rx)};
}

void Tree(Element& e, Painter& p) {
    const double x = e.Number("x", 0), y = e.Number("y", 0), h = e.Size("h", 0), w = e.Size("w", h * 0.8), t = h * 0.04;
    const Color bark = e.Colors("trunk", "#7a563c")[0];
    // The trunk is 3.6t wide at the foot and 1.5t at its top, 0.6h up. The crown reaches down to
    // 0.34h, so it hides the trunk's cut end and the tips of both branches.
    p.Fill(bark, fmt::format("M{} {}q{} {} {} {}h{}q0 {} {} {}z", x - t * 1.8, y, t * 1.2, -h * 0.1, t, -h * 0.6,
                             t * 1.5, h * 0.5, t * 1.1, h * 0.6));
    for (const double side : {-1., 1.}) p.Stroke(bark, t, LinePath(x, y - h * 0.27, x + side * w * 0.22, y - h * 0.55));
    p.Stroke(bark.Tone(-1), t * 0.5, LinePath(x + t * 0.7, y - t, x + t * 0.4, y - h * 0.5));
    Crown(e, p, {x, y - h * 0.67, w / 2, h * 0.33});
}

void Pine(Element& e, Painter& p) {
    const double x = e.Number("x", 0), y = e.Number("y", 0), h = e.Size("h", 0), w = e.Size("w", h * 0.5);
    const Color color = e.Pick(e.Colors("colors", "#35745a"));
    // A tree 200 high gets int(7.14) = 7 tiers; small ones still get 4 and tall ones stop at 12.
    const int tiers = std::clamp(int(h / 28), 4, 12);
    p.Fill(Color::Parse("#5f4332"), RectPath(x - h * 0.022, y - h * 0.2, h * 0.044, h * 0.2));
    // The lowest tier comes first, so that each higher one overlaps the one below it. The added
    // 0.4 and 0.6 keep the topmost tier from shrinking to nothing.
    for (int tier = tiers; tier > 0; --tier) {
        const double half = w / 2 * (tier + 0.4) / (tiers + 0.4), hem = y - h + h * 0.88 * (tier + 0.6) / (tiers + 0.6);
        const double tip = std::max(y - h, hem - h * 2.1 / tiers);
        // Builds a jagged skirt from the tip down to the hem, where `from` and `to` count sixths
        // of the half width and negative values lie left of the trunk. `share` shrinks it towards
        // the tip, so a smaller one leaves a rim of the coat beneath. An odd negative i has
        // remainder -1, which still counts as true, so both sides zigzag alike.
        const auto skirt = [&](double share, int from, int to) {
            std::string path = fmt::format("M{:.1f} {:.1f}", x, tip);
            for (int i = from; i <= to; ++i) {
                const double drop = (i % 2 ? -0.22 : 0.08) * h / tiers - std::abs(i) * h * 0.002;
                path += fmt::format("L{:.1f} {:.1f}", x + half * share * i / 6, std::lerp(tip, hem + drop, share));
            }
            return path + "z";
        };
        p.NextLayer();
        // The full skirt is dark, the next stops just right of the middle and the brightest covers
        // the far left only, so the light comes from the left.
        p.Fill(color.Tone(-1.1), skirt(1, -6, 6));
        p.Fill(color, skirt(0.94, -6, 2));
        p.Fill(color.Tone(0.7), skirt(0.88, -6, -3));
        if (e.Has("snow")) p.Fill(e.Colors("snow", "#f4f8ff")[0], skirt(0.76, -6, 6));
    }
}

// A stem that arches from its root towards `radians` and droops, with leaflets on both sides.
void Frond(Painter& p, double x, double y, double length, double radians, Color color) {
    constexpr int kSteps = 16;
    p.NextLayer();
    for (int i = 1; i <= kSteps; ++i) {
        // The droop grows with the square of the way along and with how level the stem starts. One
        // that starts at angle 0 ends with dy = 1.3, heading about 52 degrees down, while an
        // upright one hardly bends.
        const double t = double(i) / kSteps, dx = std::cos(radians),
                     dy = std::sin(radians) + t * t * 1.3 * std::abs(dx);
        // The sine makes leaflets longest near the middle of the stem, about a third of that at
        // the tip and about half at the root.
        const double heading = std::atan2(dy, dx), leaflet = length * 0.24 * std::sin(0.4 + t * 2.4);
        // Each step has the same length along the current heading, so the stem measures `length`
        // however far it droops.
        const double nextX = x + std::cos(heading) * length / kSteps, nextY = y + std::sin(heading) * length / kSteps;
        p.Fill(color.Tone(-0.8), LeafPath(x, y, leaflet, length * 0.035, heading + 0.85));
        p.Fill(color, LeafPath(x, y, leaflet, length * 0.035, heading - 0.85));
        p.Stroke(color.Tone(0.8), length * 0.014, LinePath(x, y, nextX, nextY));
        x = nextX;
        y = nextY;
    }
}

void Palm(Element& e, Painter& p) {
    const double x = e.Number("x", 0), y = e.Number("y", 0), h = e.Size("h", 0), lean = e.Number("lean", 0);
    const double length = e.Size("w", h * 0.7) / 2, girth = length * 0.075;
    const Color bark = e.Colors("trunk", "#a07a52")[0];
    // Rings lie about 1.3 girths apart but are 1.7 high, so they overlap and leave no gaps. With h
    // 200 and default width, girth is 5.25 and there are int(29.3) = 29 intervals.
    const int rings = int(h / girth / 1.3);
    for (int i = 0; i <= rings; ++i) {
        // Squaring t lets the trunk leave the ground upright and bend more towards the top, where
        // it arrives at x + lean. The fronds start from that same point.
        const double t = double(i) / rings, r = girth * (1.2 - t * 0.45), cx = x + lean * t * t;
        p.NextLayer();
        p.Fill(bark.Tone(i % 2 ? -0.9 : -1.3), RectPath(cx - r, y - h * t - girth * 1.6, r * 2, girth * 1.7, r / 2));
        p.Fill(bark.Tone(i % 2 * 0.4), RectPath(cx - r, y - h * t - girth * 1.6, r * 1.3, girth * 1.55, r / 2));
    }
    const Color color = e.Colors("colors", "#4c9c50")[0];
    // Positive angles point below the horizon; those fronds get the darker tone.
    for (const double angle : {0.6, 2.55, -1.3, -1.9, 0.05, 3.1, -0.9, -2.3, -0.45, -2.75}) {
        Frond(p, x + lean, y - h - girth, length * e.Random(0.9, 1.15), angle, color.Tone(angle > 0 ? -0.7 : 0.1));
    }
}

void Fern(Element& e, Painter& p) {
    const Color color = e.Colors("colors", "#4c9c50")[0];
    // The angles run from nearly upright to widely spread, and the tone rises with the distance
    // from upright, from about -0.65 to 0.23. The lighter outer fronds therefore cover the darker
    // inner ones.
    for (const double angle : {-1.62, -1.3, -1.9, -1., -2.15, -0.65, -2.5}) {
        Frond(p, e.Number("x", 0), e.Number("y", 0), e.Size("h", 0) * e.Random(0.85, 1.1), angle,
              color.Tone(std::abs(angle + 1.57) - 0.7));
    }
}

// Blades that rise from a line `w` wide about x: grass, reeds, agaves, seaweed.
void Tuft(Element& e, Painter& p) {
    const double x = e.Number("x", 0), y = e.Number("y", 0), h = e.Size("h", 0), w = e.Size("w", h * 0.5);
    const auto colors = e.Colors("colors", "#69a84a");
    for (int coat = 0; coat < 3; ++coat) {
        // The count depends on the shape and not the scale: with w half of h each coat has
        // int(2.5) + 2 = 4 blades. Later coats are lighter.
        for (int i = int(w / h * 5) + 2; i > 0; --i) {
            const double at = x + e.Random(-w, w) / 2, length = h * e.Random(0.55, 1), angle = e.Random(-2.1, -1.05);
            p.Fill(e.Pick(colors).Tone(coat * 0.8 - 1), LeafPath(at, y, length, h * 0.1, angle));
        }
    }
    Blossoms(e, p, {x, y - h * 0.7, w / 2 + h * 0.2, h * 0.25}, h * 0.35);
}

void Cloud(Element& e, Painter& p) {
    const double x = e.Number("x", 0), y = e.Number("y", 0), w = e.Size("w", 0), h = e.Size("h", w * 0.28);
    const auto colors = e.Colors("colors", "#fffdf6 #dfe6f3");
    const int puffs = int(w / h * 2.2) + 2;
    p.Fill(colors.back(), OvalPath(x, y - h * 0.13, w / 2, h * 0.15));
    for (int i = 0; i < puffs; ++i) {
        // Half a sine wave makes the puffs largest in the middle: before the random factor the
        // radius nears 0.14h at the ends and 0.5h at the center. Each shaded oval is centered r
        // above y, so all of them rest on one flat base.
        const double t = (i + 0.5) / puffs, r = h * (0.14 + 0.36 * std::sin(t * kTurn / 2)) * e.Random(0.7, 1.1);
        const double cx = x + (t - 0.5) * w * 0.88;
        p.Fill(colors.back(), OvalPath(cx, y - r, r * 1.25, r));
        // The light oval ends about a third of r above the base, which leaves the shaded color
        // showing as the underside.
        p.Fill(colors.front(), OvalPath(cx - r * 0.1, y - r * 1.2, r * 1.15, r * 0.88));
    }
}

// A range of peaks standing on the bottom of its rectangle.
void Mountains(Element& e, Painter& p) {
    const Box box = e.Bounds();
    const auto colors = e.Colors("colors", "#8e9cc0");
    const int peaks = int(e.Size("n", std::max(1., box.w / box.h / 1.1)));
    for (int i = 0; i < peaks; ++i) {
        // Even places are drawn first and odd ones after them, so every odd peak stands in front
        // of its neighbors. Five peaks take the places 0, 2, 4, 1, 3.
        const int place = i < (peaks + 1) / 2 ? i * 2 : (i - (peaks + 1) / 2) * 2 + 1;
        const double x = box.x + box.w * (place + e.Random(0.35, 0.65)) / peaks, h = box.h * e.Random(0.62, 1);
        const double half = peaks == 1 ? box.w / 2 : box.w / peaks * 1.15, top = box.Bottom() - h;
        std::string left, right, spine;
        for (int step = 1; step <= 6; ++step) {
            // The power above 1 makes the slope steep near the summit and flatter towards the
            // foot.
            const double y = top + h * step / 6, reach = half * std::pow(step / 6., 1.15);
            left += fmt::format("L{:.1f} {:.1f}", x - reach * e.Random(0.85, 1.15), y);
            right += fmt::format("L{:.1f} {:.1f}", x + reach * e.Random(0.85, 1.15), y);
            // The spine is built back to front, because the shaded side runs down the right slope
            // and must return up the spine to the summit.
            spine.insert(0, fmt::format("L{:.1f} {:.1f}", x + reach * (step % 2 ? -0.15 : 0.3), y));
        }
        const Color color = e.Pick(colors);
        p.NextLayer();
        p.Fill(color, fmt::format("M{:.1f} {:.1f}{}H{:.1f}z", x, top, left, x + half / 2));
        p.Fill(color.Tone(-0.6), fmt::format("M{:.1f} {:.1f}{}{}z", x, top, right, spine));
        if (!e.Has("snow")) continue;
        // The snow reuses the first two points of the left slope and the first of the right, cut
        // out of their path text, so its edges match the jagged outline exactly. Cutting relies on
        // each point starting with "L". Between them the lower edge zigzags from 27% to 42% of the
        // height.
        std::string cap =
            fmt::format("M{:.1f} {:.1f}{}", x, top, left.substr(0, left.find('L', left.find('L', 1) + 1)));
        for (int k = -2; k <= 2; ++k)
            cap += fmt::format("L{:.1f} {:.1f}", x + k * half * 0.085, top + h * (k % 2 ? 0.42 : 0.27));
        p.Fill(e.Colors("snow", "#f7f9ff")[0], cap + right.substr(0, right.find('L', 1)) + "z", 0.92);
    }
}

}  // namespace

const Brushes& NatureBrushes() {
    // Built on the first call and shared from then on. Foliage needs a wrapper because Crown also
    // takes an oval.
    static const Brushes brushes = {
        {"foliage", [](Element& e, Painter& p) { Crown(e, p, OvalOf(e)); }},
        {"tree", Tree},
        {"pine", Pine},
        {"palm", Palm},
        {"fern", Fern},
        {"tuft", Tuft},
        {"cloud", Cloud},
        {"mountains", Mountains},
    };
    return brushes;
}

}  // namespace baker
