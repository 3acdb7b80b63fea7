// Materials that fill an outline. Each takes `colors`, a `size` for its pattern, and `grow`: how many times larger
// the pattern is at the bottom than at the top, which lays it on the ground.
#include <algorithm>
#include <cmath>

#include "baker/element.h"

namespace baker {
namespace {

// One of a few tones of one of the colours; few, so that the painter can merge them.
Color Varied(Element& e, const std::vector<Color>& colors, double spread) {
    // Five steps around the picked color: a spread of 0.3 gives -0.3, -0.15, 0, 0.15 and 0.3. The
    // cast comes before the subtraction so that the result can be negative.
    return e.Pick(colors).Tone((double(e.Index(5)) - 2) * spread / 2);
}

// Calls `row(index, y, height)` from top to bottom.
template <class Row>
void ForEachRow(const Element& e, const Box& box, double size, Row row) {
    // The lower limit keeps every row at a usable height. With grow at 0 the rows would shrink
    // towards nothing near the bottom, and the loop would hardly get there.
    const double grow = std::max(0.2, e.Number("grow", 1));
    int index = 0;
    for (double y = box.y; y < box.Bottom(); ++index) {
        // The height depends on where the row starts. With size 10, grow 3 and a box 100 high, the
        // first rows are 10, 12 and 14.4. The last row may pass the bottom edge.
        const double height = size * std::lerp(1, grow, (y - box.y) / box.h);
        row(index, y, height);
        y += height;
    }
}

// What tells one kind of stonework from another. All but the colors and `size` are measured
// against the row's height or the piece's width, so a piece keeps its look as rows grow: `aspect`
// is width over height, `unevenness` the share by which widths vary, and `rounding` and `joint`
// are shares of the height.
struct Masonry {
    const char* colors;
    double size, aspect, unevenness, rounding, joint;
};

void Courses(Element& e, Painter& p, const Masonry& kind) {
    const Box box = e.Bounds();
    const auto colors = e.Colors("colors", kind.colors);
    // The joint color covers the whole outline first, and the mortar is simply what stays visible
    // between the pieces.
    p.Fill(e.Has("joint") ? e.Colors("joint", "")[0] : colors[0].Tone(-1.2), e.Outline());
    Painter shine;
    ForEachRow(e, box, e.Size("size", kind.size), [&](int row, double y, double h) {
        const double gap = std::max(0.8, h * kind.joint);
        // Rows start left of the box, odd ones by half a piece and even ones by a whole piece, so
        // joints do not line up from row to row.
        for (double x = box.x - h * kind.aspect * (row % 2 ? 0.5 : 1); x < box.Right();) {
            // An unevenness of 0.4 turns a stone of 41.8 into anything from 25 to 58.5, while 0
            // keeps all pieces equal.
            const double w = h * kind.aspect * e.Random(1 - kind.unevenness, 1 + kind.unevenness);
            p.Fill(Varied(e, colors, 0.3), RectPath(x, y, w - gap, h - gap, h * kind.rounding));
            // Highlights are collected apart and added once after all the pieces.
            shine.Fill({1, 1, 0.92}, RectPath(x + h * 0.15, y + h * 0.06, w - gap - h * 0.4, h * 0.14, h), 0.15);
            x += w;
        }
    });
    p.Raw(shine.Svg());
}

void Planks(Element& e, Painter& p) {
    Box box = e.Bounds();
    const auto colors = e.Colors("colors", "#b5814f");
    p.Fill(colors[0].Tone(-1.8), e.Outline());
    const bool upright = e.Text("dir") == "v";
    // Upright planks are laid out as level ones in a box with x and y swapped, and the group's
    // matrix swaps the two back when drawn. The outline is filled before the group opens, because
    // it is already in real coordinates.
    if (upright) box = {box.y, box.x, box.h, box.w};
    // This opens a group that the last line of the method closes, so nothing may return in
    // between.
    p.Raw(upright ? "<g transform='matrix(0 1 1 0 0 0)'>" : "<g>");
    Painter grain;
    ForEachRow(e, box, e.Size("size", 18), [&](int, double y, double h) {
        // Each row starts at a random point up to 8 heights left of the box, so the plank ends are
        // scattered.
        for (double x = box.x - e.Random(0, h * 8); x < box.Right();) {
            const double w = h * e.Random(8, 16);
            p.Fill(Varied(e, colors, 0.3), RectPath(x, y, w - 1, h - std::max(0.9, h * 0.07)));
            // A light line along the upper edge, three faint curves of grain and a nail near the
            // left end are gathered for each plank and painted over all of them.
            grain.Stroke(colors[0].Tone(2), 1, LinePath(x + 2, y + 1, x + w - 3, y + 1), 0.35);
            for (int i = 0; i < 3; ++i) {
                grain.Stroke(colors[0].Tone(-2), 0.8,
                             fmt::format("M{:.1f} {:.1f}q{:.1f} {:.1f} {:.1f} 0", x + e.Random(0, w * 0.7),
                                         y + h * e.Random(0.25, 0.75), w * 0.12, h * e.Random(-0.2, 0.2), w * 0.28),
                             0.25);
            }
            grain.Fill(colors[0].Tone(-3), OvalPath(x + h * 0.3, y + h / 2, h * 0.05, h * 0.05), 0.6);
            x += w;
        }
    });
    p.Raw(grain.Svg() + "</g>");
}

// Overlapping pieces, laid from the eaves up. `aspect` is a piece's width over its height.
void Roofing(Element& e, Painter& p, const char* fallback, double aspect) {
    const Box box = e.Bounds();
    const auto colors = e.Colors("colors", fallback);
    const double h = e.Size("size", 14), w = h * aspect;
    // Only pieces wider than they are high shift by half a piece in every other row. Shingles do;
    // roof tiles, at 0.75, stay in straight columns.
    const bool staggered = aspect > 1;
    p.Fill(colors[0].Tone(-1.5), e.Outline());
    // Starting at the bottom lets each row cover the upper part of the row below. Row 0 lies above
    // the box, so the top edge is covered as well.
    for (int row = int(box.h / h) + 1; row >= 0; --row) {
        p.NextLayer();
        const double y = box.y + (row - 1) * h, left = box.x - (staggered && row % 2 ? w / 2 : 0);
        for (int i = 0; left + i * w < box.Right(); ++i) {
            // The shadow ends 1.62h below y and the piece painted over it 1.45h below, so a strip
            // of 0.17h shows under each piece.
            p.Fill(colors[0].Tone(-2), RectPath(left + i * w, y, w, h * 1.62, w / 2), 0.7);
            p.Fill(Varied(e, colors, 0.4), RectPath(left + i * w + 0.4, y - h, w - 0.8, h * 2.45, w / 2));
        }
        p.NextLayer();
        for (int i = 0; left + i * w < box.Right(); ++i) {
            p.Fill({1, 1, 0.9}, RectPath(left + (i + 0.2) * w, y, w * 0.2, h * 1.2, w), 0.16);
        }
    }
}

// A chequered floor or wall; with `grow`, its joints run towards a point above `focus`.
void Tiles(Element& e, Painter& p) {
    const Box box = e.Bounds();
    const auto colors = e.Colors("colors", "#e9dcc3 #cdb994");
    const double size = e.Size("size", 26), grow = e.Number("grow", 1), focus = e.Number("focus", box.x + box.w / 2);
    // On a receding floor the tiles are 2.6 times as wide as high, as if seen at a low angle.
    const double width = size * (grow > 1 ? 2.6 : 1);
    // Columns are counted to both sides of the focus, with enough to cross the box even when the
    // focus is off center. A box 260 wide from x = 0 at size 26 has its focus at 130 and gets 15 +
    // 2 = 17 on each side.
    const int reach = int((box.w + std::abs(focus - box.x)) / width) + 2;
    p.Fill(colors[0].Tone(-1), e.Outline());
    ForEachRow(e, box, size, [&](int row, double y, double h) {
        // Both widths come from one formula that is linear in y, so the bottom of a row matches
        // the top of the next and the joints run straight through all rows.
        const double top = width * std::lerp(1, grow, (y - box.y) / box.h);
        const double bottom = width * std::lerp(1, grow, (y + h - box.y) / box.h);
        for (int i = -reach; i < reach; ++i) {
            // Adding `reach` keeps the index from going negative before the cast. Adding the row
            // shifts the colors by one each time, which makes the chequers. The amounts taken off
            // the width and height leave a joint where the ground shows.
            p.Fill(colors[size_t(i + reach + row) % colors.size()].Tone(double(e.Index(3)) * 0.14),
                   fmt::format("M{:.1f} {:.1f}h{:.1f}L{:.1f} {:.1f}h{:.1f}z", focus + i * top, y, top - 1.2,
                               focus + (i + 1) * bottom - 1.2, y + h - 1, 1.2 - bottom));
        }
    });
}

// The ground coat of a soft material: its colours from top to bottom.
std::vector<Color> Wash(Element& e, Painter& p, const char* fallback) {
    // Returns the colors it painted with, so that the marks laid on top can be matched to the
    // ground beneath them.
    auto colors = e.Colors("colors", fallback);
    std::string stops;
    for (const Color color : colors) stops += color.Hex() + " ";
    p.Raw(fmt::format(R"(<path fill="{}" d="{}"/>)", stops, e.Outline()));
    return colors;
}

// Calls `mark(x, y, size, colour there)` about once in every `spacing` square sizes.
template <class Mark>
void Sprinkle(Element& e, const std::vector<Color>& colors, double size, double spacing, Mark mark) {
    const Box box = e.Bounds();
    const double density = e.Number("density", 1);
    // `size` is only the default. Marks receive the row's actual height, so they grow towards the
    // bottom along with the rows.
    ForEachRow(e, box, e.Size("size", size), [&](int, double y, double h) {
        // Rounding to quarters limits the tones to five, and at most a quarter of the wash is one
        // step. With two colors, 30% of the way down rounds to 0.25 and mixes in a quarter of the
        // second. At a whole number floor and ceil agree, so the last color is never overrun.
        const double along = std::round((y - box.y) / box.h * 4) / 4 * double(colors.size() - 1);
        const Color color = colors[size_t(along)].Mix(colors[size_t(std::ceil(along))], along - std::floor(along));
        // The random part rounds up or down by chance: 2.3 becomes 3 about three times in ten.
        // This keeps the average right even where a row should hold less than one mark.
        for (int i = int(box.w / h / spacing * density + e.Random(0, 1)); i > 0; --i) {
            const double x = e.Random(box.x, box.Right());
            mark(x, y + e.Random(0, h), h, color);
        }
    });
}

void Water(Element& e, Painter& p) {
    Sprinkle(e, Wash(e, p, "#7cc3d4 #2b7fa3"), 5, 14, [&](double x, double y, double h, Color color) {
        // One ripple in five is a bright glint, shorter and thinner than the rest; the others
        // split between a lighter and a darker tone.
        const size_t kind = e.Index(5);
        const Color tone = color.Tone(kind == 0 ? 5 : kind < 3 ? 1.2 : -0.6);
        p.Fill(tone, LeafPath(x - h * 3, y, h * e.Random(2, kind == 0 ? 5 : 11), h * (kind == 0 ? 0.25 : 0.4), 0), 0.7);
    });
}

void Grass(Element& e, Painter& p) {
    Sprinkle(e, Wash(e, p, "#93bd58 #5c9a45"), 8, 3, [&](double x, double y, double h, Color color) {
        const Color tone = color.Tone(e.Index(2) ? 0.9 : -0.7);
        // Each tuft has three blades that fan out from nearly the same root, at -2.07, -1.57 and
        // -1.12, around straight up.
        for (const double lean : {-0.5, 0., 0.45}) {
            p.Fill(tone, LeafPath(x + lean * 3, y, h * e.Random(0.6, 1.2), h * 0.13, lean - 1.57));
        }
    });
}

// Sand, earth, snow, plaster: soft patches and specks.
void Speckle(Element& e, Painter& p) {
    Sprinkle(e, Wash(e, p, "#efd9a7 #dcb97c"), 8, 4, [&](double x, double y, double h, Color color) {
        const Color tone = color.Tone(e.Index(2) ? 1.5 : -0.8);
        const double r = h * e.Random(0.08, 0.26);
        // One speck in six also gets a broad, very faint patch beneath it, which breaks up the
        // even wash.
        if (e.Index(6) == 0) p.Fill(tone, OvalPath(x, y, h * e.Random(2, 6), h * e.Random(0.4, 1.1)), 0.18);
        p.Fill(tone, OvalPath(x, y, r * 1.4, r), 0.6);
    });
}

void Thatch(Element& e, Painter& p) {
    // The low spacing makes the straw dense: a row 16 high and 160 wide gets 45 or 46 straws. Each
    // is 1.8 rows long and starts up to a row above its own, so the rows overlap and no seams
    // show.
    Sprinkle(e, Wash(e, p, "#d9b565 #b58a45"), 16, 0.22, [&](double x, double y, double h, Color color) {
        p.Fill(color.Tone(double(e.Index(4)) * 0.7 - 1.3), LeafPath(x, y - h, h * 1.8, h * 0.09, e.Random(1.45, 1.7)));
    });
}

// Cliffs and boulders: facets lit from the left, and beds that waver across them.
void Rock(Element& e, Painter& p) {
    const auto colors = Wash(e, p, "#b3a08c #86766c");
    Sprinkle(e, colors, 26, 1.6, [&](double x, double y, double h, Color color) {
        const double w = h * e.Random(0.4, 1), tall = h * e.Random(0.8, 1.9), lean = h * e.Random(-0.25, 0.25);
        const auto facet = [&](double side) {
            return fmt::format("M{:.1f} {:.1f}l{:.1f} {:.1f}l{:.1f} {:.1f}L{:.1f} {:.1f}z", x, y - h, side, h * 0.2,
                               -side * 0.2, tall * 0.6, x + lean, y - h + tall);
        };
        // Both facets share their top and bottom points, and a negative side mirrors the shape to
        // the left. The light left one and the narrower dark right one meet in a ridge.
        p.Fill(color.Tone(1.3), facet(-w), 0.35);
        p.Fill(color.Tone(-1.4), facet(w * 0.6), 0.35);
    });
    p.NextLayer();
    const Box box = e.Bounds();
    // The beds use the same `size` as the facets but 1.3 times as high, so they are fewer and do
    // not follow the facet rows.
    ForEachRow(e, box, e.Size("size", 26) * 1.3, [&](int, double y, double h) {
        std::string bed = fmt::format("M{:.1f} {:.1f}", box.x, y + h / 2);
        for (int i = 1; i < box.w / h + 2; ++i) {
            bed += fmt::format("L{:.1f} {:.1f}", box.x + i * h, y + h * e.Random(0.4, 0.6));
        }
        p.Stroke(colors.back().Tone(-2), h * 0.05, bed, 0.3);
    });
}

void Stripes(Element& e, Painter& p) {
    const Box box = e.Bounds();
    const auto colors = e.Colors("colors", "#d9534a #fbf1dc");
    const double size = e.Size("size", 16);
    // Stripes stand upright unless told otherwise, whereas planks lie level by default.
    const bool upright = e.Text("dir", "v") == "v";
    p.Fill(colors[0], e.Outline());
    for (int i = 0; i * size < (upright ? box.w : box.h); ++i) {
        p.Fill(colors[size_t(i) % colors.size()], upright ? RectPath(box.x + i * size, box.y, size, box.h)
                                                          : RectPath(box.x, box.y + i * size, box.w, size));
    }
}

// Nets, trellises and window grilles: lines only.
void Lattice(Element& e, Painter& p) {
    const Box box = e.Bounds();
    const Color color = e.Colors("colors", "#efe3c8")[0];
    const double size = e.Size("size", 14), width = e.Number("line", 1.2);
    const bool square = e.Text("dir") == "square";
    // The count covers width plus height because the diagonals slant by the full height of the
    // box. A line starting at x reaches the bottom at x - h, so the lower right corner needs
    // starts beyond the right edge.
    for (int i = 0; i * size < box.w + box.h; ++i) {
        const double x = box.x + i * size, y = box.y + i * size;
        p.Stroke(color, width, LinePath(x, box.y, square ? x : x - box.h, box.Bottom()));
        p.Stroke(color, width,
                 square ? LinePath(box.x, y, box.Right(), y) : LinePath(x - box.h, box.y, x, box.Bottom()));
    }
}

}  // namespace

const Brushes& SurfaceBrushes() {
    // The numbers for stonework follow the order of Masonry's fields: size, aspect, unevenness,
    // rounding, joint. Bricks have an unevenness of 0 and so are all alike, while cobbles get
    // their round look from a rounding of 0.45.
    static const Brushes brushes = {
        {"bricks",
         [](Element& e, Painter& p) {
             Courses(e, p, {"#b8624a #c4704f", 11, 2.6, 0, 0.08, 0.12});
         }},
        {"stones",
         [](Element& e, Painter& p) {
             Courses(e, p, {"#cdbfa6 #c2b49f", 22, 1.9, 0.4, 0.14, 0.06});
         }},
        {"cobbles",
         [](Element& e, Painter& p) {
             Courses(e, p, {"#ab9a94 #b9a79b", 9, 2.1, 0.3, 0.45, 0.13});
         }},
        {"shingles", [](Element& e, Painter& p) { Roofing(e, p, "#66758c", 1.3); }},
        {"rooftiles", [](Element& e, Painter& p) { Roofing(e, p, "#c4623f #d0764a", 0.75); }},
        {"planks", Planks},
        {"tiles", Tiles},
        {"water", Water},
        {"grass", Grass},
        {"speckle", Speckle},
        {"thatch", Thatch},
        {"rock", Rock},
        {"stripes", Stripes},
        {"lattice", Lattice},
    };
    return brushes;
}

}  // namespace baker
