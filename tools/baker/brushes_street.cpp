// Built things whose parts repeat to fit the size asked for, and pools of light and shade.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "baker/element.h"

namespace baker {
namespace {

// Draws houses, awnings, fences, steps, bunting, wares and soft pools of light. The brushes work
// independently: each reads its measures from an Element and writes shapes to a Painter, and
// StreetBrushes lists them by name. Awning, Fence and Steps round the number of parts to a whole
// and stretch the parts to fit the box exactly, while Skyline, Heap and Goods keep placing parts
// until the room runs out. Shapes painted later cover earlier ones, so shadows and backs come
// first.
constexpr const char* kGayColors = "#d9534a #f0b53c #3f8fb5 #5fa35a #f4ead2 #8a5fa8";

void Skyline(Element& e, Painter& p) {
    const Box box = e.Bounds();
    const auto colors = e.Colors("colors", "#9fb0c9 #b3bfd4");
    const auto roofs = e.Colors("roofs", "");
    const double size = e.Size("size", 34), pane = size / 7;
    // Stopping half a size before the edge avoids starting a house in a narrow remainder. The last
    // one may pass the right edge, by less than 0.9 sizes.
    for (double x = box.x; x < box.Right() - size / 2;) {
        const double w = size * e.Random(0.7, 1.4), h = box.h * e.Random(0.4, 1), top = box.Bottom() - h;
        const Color color = e.Pick(colors);
        p.NextLayer();
        // The extra half unit of width runs under the next house and hides the seam between them.
        p.Fill(color, RectPath(x, top, w + 0.5, h));
        p.Fill(color.Tone(-0.6), RectPath(x + w * 0.78, top, w * 0.22 + 0.5, h));
        // Without roof colors a house gets a small flat block on top; with them, a sloping roof
        // 0.3 sizes high that overhangs each wall by 2.
        if (roofs.empty()) {
            p.Fill(color.Tone(-0.3), RectPath(x + w * 0.2, top - pane, w * e.Random(0.2, 0.6), pane + 0.5));
        } else {
            p.Fill(e.Pick(roofs), fmt::format("M{:.1f} {:.1f}l{:.1f} {:.1f}h{:.1f}l{:.1f} {:.1f}z", x - 2, top + 1,
                                              w * 0.2, -size * 0.3, w * 0.6 + 4, w * 0.2, size * 0.3));
        }
        const Color glass = e.Has("windows") ? e.Colors("windows", "")[0] : color.Tone(-1.4);
        // A row is added only while it fits whole. At size 34 a pane is 4.86 and a row takes 10.7,
        // so a house 60 high has 5 rows. Columns keep to the front 78% of the width, which leaves
        // the shaded side blank.
        for (int row = 0; (row + 1) * pane * 2.2 < h; ++row) {
            for (int column = 0; (column + 1) * pane * 1.7 < w * 0.78; ++column) {
                // Skipping about one window in five breaks up the grid.
                if (e.Index(5) == 0) continue;
                p.Fill(glass, RectPath(x + (column + 0.45) * pane * 1.7, top + (row + 0.45) * pane * 2.2, pane * 0.9,
                                       pane * 1.3));
            }
        }
        x += w;
    }
}

void Awning(Element& e, Painter& p) {
    const Box box = e.Bounds();
    const auto colors = e.Colors("colors", "#d9534a #fbf1dc");
    // Rounding down and dividing again makes the stripes fill the box: 100 wide at size 26 gives 3
    // stripes of 33.3.
    const int n = std::max(1, int(box.w / e.Size("size", 26)));
    const double w = box.w / n, inset = std::min(box.h * 0.3, box.w * 0.1), top = (box.w - 2 * inset) / n;
    // The shadow falls on the wall below the awning and is painted first, so that the scallops
    // hang over it.
    p.Fill({0.1, 0.05, 0.2}, RectPath(box.x + 4, box.Bottom(), box.w - 8, w * 1.1), 0.25);
    for (int i = 0; i < n; ++i) {
        const Color color = colors[size_t(i) % colors.size()];
        // Each stripe is narrower at the top, where the awning is inset on both sides, and widens
        // to its full share at the bottom. The extra 0.4 covers the hairline between neighbors.
        p.Fill(color, fmt::format("M{:.1f} {:.1f}h{:.1f}L{:.1f} {:.1f}h{:.1f}z", box.x + inset + i * top, box.y,
                                  top + 0.4, box.x + (i + 1) * w + 0.4, box.Bottom(), -w - 0.4));
        // The arc runs from left to right with sweep flag 0, which makes it bulge downwards into a
        // scallop.
        p.Fill(color.Tone(-0.7),
               fmt::format("M{:.1f} {:.1f}v{:.1f}a{:.1f} {:.1f} 0 0 0 {:.1f} 0v{:.1f}z", box.x + i * w,
                           box.Bottom() - 0.4, w * 0.25, w / 2, w * 0.42, w, -w * 0.25));
    }
}

// `kind` is "picket", "iron" or "baluster".
void Fence(Element& e, Painter& p) {
    const Box box = e.Bounds();
    const std::string kind = e.Text("kind", "picket");
    const Color color = e.Colors("colors", kind == "iron" ? "#2f4048" : "#f1e7d2")[0];
    // By default a part is 0.3 of the height: a fence 200 by 50 gets int(13.3) = 13 parts, each
    // widened to 15.4.
    const int n = std::max(1, int(box.w / e.Size("size", box.h * 0.3)));
    const double w = box.w / n, h = box.h, rail = h * (kind == "iron" ? 0.04 : 0.11);
    if (kind == "picket") {
        // Picket rails are painted before the boards and so lie behind them. The other kinds get
        // their rails after the posts, at the top and bottom edges, which is why pickets return
        // before that step.
        for (const double at : {0.28, 0.72}) p.Fill(color.Tone(-1.2), RectPath(box.x, box.y + h * at, box.w, rail));
    }
    for (int i = 0; i < n; ++i) {
        const double x = box.x + (i + 0.5) * w;
        if (kind == "picket") {
            p.Fill(color, fmt::format("M{:.1f} {:.1f}l{:.1f} {:.1f}V{:.1f}h{:.1f}V{:.1f}z", x, box.y, w * 0.32, w * 0.4,
                                      box.Bottom(), -w * 0.64, box.y + w * 0.4));
            p.Fill(color.Tone(-0.6), RectPath(x + w * 0.16, box.y + w * 0.4, w * 0.16, h - w * 0.4));
        } else if (kind == "iron") {
            // The bars stand on the left boundary of each part and the ring sits at its middle, so
            // it falls between two bars.
            p.Stroke(color, rail * 0.8,
                     LinePath(x - w / 2, box.y, x - w / 2, box.Bottom()) +
                         OvalPath(x, box.y + rail + w / 2, w * 0.42, w * 0.42));
        } else {
            // A dark outline of post, belly and collar comes first; the lighter, smaller oval
            // shifted to the left then makes the belly look round.
            p.Fill(color.Tone(-0.9), RectPath(x - w * 0.13, box.y, w * 0.26, h) +
                                         OvalPath(x, box.y + h * 0.63, w * 0.32, h * 0.21) +
                                         OvalPath(x, box.y + h * 0.26, w * 0.24, h * 0.04));
            p.Fill(color, OvalPath(x - w * 0.06, box.y + h * 0.62, w * 0.23, h * 0.18));
        }
    }
    if (kind == "picket") return;
    p.NextLayer();
    for (const double y : {box.y, box.Bottom() - rail}) {
        p.Fill(color, RectPath(box.x - 2, y, box.w + 4, rail));
        p.Fill(color.Tone(-1), RectPath(box.x - 2, y + rail * 0.7, box.w + 4, rail * 0.3));
    }
}

void Steps(Element& e, Painter& p) {
    const Box box = e.Bounds();
    const Color color = e.Colors("colors", "#d6c9b2")[0];
    // Steps are about 12 high unless `n` is given.
    const int n = int(e.Size("n", std::max(1., box.h / 12)));
    const double h = box.h / n, spread = e.Number("spread", 6);
    for (int i = 0; i < n; ++i) {
        // The box gives the width of the top step, and each lower one grows by `spread` on both
        // sides. The fourth step at spread 6 is 36 wider than the box.
        const double x = box.x - i * spread, w = box.w + 2 * i * spread, y = box.y + i * h;
        p.Fill(color.Tone(-0.7), RectPath(x, y, w, h + 0.4));
        // The dark band starts under the bright tread painted next, so only its lower part shows,
        // as the shadow below the tread's edge.
        p.Fill(color.Tone(-1.4), RectPath(x, y + h * 0.35, w, h * 0.18));
        p.Fill(color.Tone(0.5), RectPath(x - 1.5, y, w + 3, h * 0.38, 1.5));
    }
}

// A sagging string from (x, y) to (x2, y2). `kind` is "pennants", "squares", "lights" or "bare".
void Bunting(Element& e, Painter& p) {
    const double x1 = e.Number("x", 0), y1 = e.Number("y", 0), x2 = e.Number("x2"), y2 = e.Number("y2", y1);
    const double sag = e.Number("sag", 24), size = e.Size("size", 16);
    const auto colors = e.Colors("colors", kGayColors);
    const std::string kind = e.Text("kind", "pennants");
    // A quadratic curve passes its middle at half the control point's offset, so the control point
    // goes 2 * sag down to make the string hang by exactly `sag`.
    p.Stroke(e.Colors("string", "#5a4636")[0], 1.4,
             fmt::format("M{} {}Q{} {} {} {}", x1, y1, (x1 + x2) / 2, (y1 + y2) / 2 + 2 * sag, x2, y2));
    // Pieces stand 1.25 sizes apart horizontally: a span of 200 at size 16 holds 10.
    const int n = kind == "bare" ? 0 : int(std::abs(x2 - x1) / size / 1.25);
    for (int i = 0; i < n; ++i) {
        // This is the same curve as the string written as a formula, so the pieces hang on it; at
        // t = 0.5 the last term equals sag. Both have to change together.
        const double t = (i + 0.5) / n, x = std::lerp(x1, x2, t), y = std::lerp(y1, y2, t) + 4 * sag * t * (1 - t);
        // The slope of the string times the width of a piece, which lays its upper edge along the
        // string. Equal x values give n = 0, so the division is never reached with them.
        const double rise = (y2 - y1 + 4 * sag * (1 - 2 * t)) / (x2 - x1) * size;
        const Color color = colors[size_t(i) % colors.size()];
        if (kind == "lights") {
            p.Fill(color, OvalPath(x, y + size * 0.25, size * 0.55, size * 0.55), 0.22);
            p.Fill(color.Tone(2), OvalPath(x, y + size * 0.25, size * 0.2, size * 0.25));
        } else {
            const std::string edge =
                fmt::format("M{:.1f} {:.1f}l{:.1f} {:.1f}", x - size / 2, y - rise / 2, size, rise);
            // A square repeats the slanted edge lower down, while a pennant ends in a point
            // straight below its middle.
            p.Fill(color, edge + (kind == "squares" ? fmt::format("v{:.1f}l{:.1f} {:.1f}z", size * 1.2, -size, -rise)
                                                    : fmt::format("L{:.1f} {:.1f}z", x, y + size * 1.25)));
        }
    }
}

// A pile of round produce that fills its rectangle, narrowing upwards.
void Heap(Element& e, Painter& p) {
    const Box box = e.Bounds();
    const auto colors = e.Colors("colors", "#f09a30");
    const double r = e.Size("size", 16) / 2;
    // Rows go from the top down, so lower ones lie in front. A box 60 high at size 16 starts with
    // row int(44 / 10.8) = 4 and has five rows; a box too low for that still gets row 0.
    for (int row = std::max(0, int((box.h - 2 * r) / (r * 1.35))); row >= 0; --row) {
        p.NextLayer();
        // The lit parts wait until the whole row has its dark rims, because pieces overlap
        // slightly and a neighbor's rim would otherwise cover them.
        Painter lit;
        // Each higher row starts 0.9r further right, about half the spacing of 1.9r, so its pieces
        // sit over the gaps below. It also ends earlier, which narrows the heap on both sides.
        for (int i = 0; (row + 2) * r * 0.9 + i * r * 1.9 < box.w - row * r * 0.6; ++i) {
            const double x = box.x + r + row * r * 0.9 + i * r * 1.9,
                         y = box.Bottom() - r - row * r * 1.35 + e.Random(-1, 1);
            const Color color = e.Pick(colors);
            p.Fill(color.Tone(-1), OvalPath(x, y, r, r));
            lit.Fill(color, OvalPath(x - r * 0.12, y - r * 0.14, r * 0.82, r * 0.8));
            lit.Fill(color.Tone(3), OvalPath(x - r * 0.35, y - r * 0.4, r * 0.22, r * 0.16));
        }
        p.Raw(lit.Svg());
    }
}

// A row of wares standing on the bottom of its rectangle. `kind` is "bottles", "jars", "books" or "boxes".
void Goods(Element& e, Painter& p) {
    const Box box = e.Bounds();
    const auto colors = e.Colors("colors", kGayColors);
    const std::string kind = e.Text("kind", "boxes");
    // Width as a share of the box height, not of the item's own varied height: bottles on a shelf
    // 50 high are 15 wide, give or take a fifth. Unknown kinds throw before anything is painted.
    const std::map<std::string, double> aspects = {{"bottles", 0.3}, {"jars", 0.62}, {"books", 0.24}, {"boxes", 0.75}};
    if (!aspects.contains(kind)) throw std::runtime_error("there are no goods of the kind " + kind);
    const Color paper = Color::Parse("#f6ecd4");
    for (double x = box.x;;) {
        const double h = box.h * e.Random(0.68, 1), w = box.h * aspects.at(kind) * e.Random(0.8, 1.2);
        // This is the way out of the loop. An item that does not fit whole is dropped, so a box
        // narrower than its first item stays empty.
        if (x + w > box.Right()) break;
        const Color color = e.Pick(colors);
        const double neck = kind == "bottles" ? h * 0.36 : kind == "jars" ? h * 0.16 : 0, top = box.Bottom() - h;
        const double mouth = w * (kind == "bottles" ? 0.36 : 0.8);
        p.NextLayer();
        // The neck reaches 3 into the body, which is painted over it and hides the join. Books and
        // boxes have no neck, and so nearly square corners too.
        if (neck > 0) p.Fill(color.Tone(-1.2), RectPath(x + (w - mouth) / 2, top, mouth, neck + 3, 1));
        p.Fill(color.Tone(-0.8), RectPath(x, top + neck, w, h - neck, neck * 0.5 + 1));
        // The lit front covers 72% of the width and leaves a darker strip on the right as the
        // side.
        p.Fill(color, RectPath(x, top + neck, w * 0.72, h - neck, neck * 0.5 + 1));
        p.Fill(paper,
               RectPath(x + w * 0.14, top + neck + (h - neck) * 0.28, w * 0.66,
                        (h - neck) * (kind == "books" ? 0.12 : 0.38), 1),
               0.85);
        x += w + (kind == "books" ? 0.4 : box.h * 0.08);
    }
}

// A soft-edged oval, without the cost of a blur filter.
void Pool(Element& e, Painter& p, const char* color, double strength) {
    const double rx = e.Size("rx", 0), peak = e.Number("strength", strength);
    // The gradient is passed as text, each stop being a color and its opacity from the center
    // outwards. A strength of 0.6 gives 0.6, 0.432, 0.144 and 0, so the rim fades out completely.
    p.Raw(fmt::format(R"(<ellipse cx="{0}" cy="{1}" rx="{2}" ry="{3}" fill="radial {4}/{5} {4}/{6} {4}/{7} {4}/0"/>)",
                      e.Number("x", 0), e.Number("y", 0), rx, e.Size("ry", rx), e.Colors("colors", color)[0].Hex(),
                      peak, peak * 0.72, peak * 0.24));
}

}  // namespace

const Brushes& StreetBrushes() {
    // Glow and shade are the same pool and differ only in default color and strength.
    static const Brushes brushes = {
        {"skyline", Skyline},
        {"awning", Awning},
        {"fence", Fence},
        {"steps", Steps},
        {"bunting", Bunting},
        {"heap", Heap},
        {"goods", Goods},
        {"glow", [](Element& e, Painter& p) { Pool(e, p, "#fff0b8", 0.6); }},
        {"shade", [](Element& e, Painter& p) { Pool(e, p, "#241838", 0.4); }},
    };
    return brushes;
}

}  // namespace baker
