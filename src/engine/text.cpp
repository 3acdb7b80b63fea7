/*
 * Breaks text into lines, finds a font size at which they fit a box, and draws them as quads.
 * Widths are measured in font sizes, so the box is divided by each size tried and the lines are
 * wrapped afresh. The component keeps its last layout and draws from it.
 */
#include "engine/text.h"

#include "engine/strings.h"
#include "engine/world.h"

namespace engine {
namespace {

constexpr float kLineHeight = 1.22F;  // font sizes
// Sizes fall by 6% a try and stop before going under half: from 32, the twelfth and last is about
// 16.2.
constexpr float kSmallest = 0.5F, kShrinkStep = 0.94F;
constexpr float kOutlineWidth = 0.085F;

using Lines = std::vector<TextLayout::Line>;

// Fills each line word by word. Runs of blanks shrink to one and empty paragraphs vanish, since
// Split drops empty pieces.
Lines Wrap(Fonts& fonts, const std::string& text, float width) {
    Lines lines;
    for (const std::string& paragraph : Split(text, '\n')) {
        lines.emplace_back();
        for (const std::string& word : Split(paragraph, ' ')) {
            // Fetched anew for each word, because adding a line may move the others in memory.
            TextLayout::Line& line = lines.back();
            const std::string longer = line.text.empty() ? word : line.text + " " + word;
            const float longerWidth = fonts.Measure(longer);
            // French sets a blank before these, but they never start a line.
            const bool clings = word == "!" || word == "?" || word == ":";
            // A line may therefore exceed the width in two ways: by a single word that is too
            // long, or by a clinging mark. The caller checks for both.
            if (longerWidth <= width || line.text.empty() || clings) {
                line = {longer, longerWidth};
            } else {
                lines.push_back({word, fonts.Measure(word)});
            }
        }
    }
    return lines;
}

// Drops whole visible characters from the end until the rest fits with an ellipsis, so no accent
// loses its letter. If nothing fits, the ellipsis stands alone, however wide.
void CutToFit(Fonts& fonts, TextLayout::Line& line, float width) {
    constexpr size_t kLongestLine = 200;  // characters; bounds the work on an absurd text
    std::vector<std::string> characters = Characters(line.text);
    for (size_t count = std::min(characters.size(), kLongestLine);; --count) {
        line.text.clear();
        for (size_t i = 0; i < count; ++i) line.text += characters[i];
        line.text += "…";
        line.width = fonts.Measure(line.text);
        if (line.width <= width || count == 0) return;
    }
}

}  // namespace

TextLayout LayOutText(Fonts& fonts, const std::string& text, float fontSize, Vec2 box) {
    TextLayout layout;
    for (layout.fontSize = fontSize;; layout.fontSize *= kShrinkStep) {
        const float width = box.x / layout.fontSize;
        // A box 100 high at size 32 has 100 / 32 / 1.22 = 2.56, so 2 rows. One row is always
        // granted, so a low box alone does not shrink a single line.
        const size_t rows = std::max<size_t>(1, size_t(std::max(0.F, box.y) / layout.fontSize / kLineHeight));
        layout.lines = Wrap(fonts, text, width);
        const bool tooTall = layout.lines.size() > rows;
        const auto tooWide = [&](const TextLayout::Line& line) { return line.width > width; };
        if (!tooTall && std::ranges::none_of(layout.lines, tooWide)) return layout;
        if (layout.fontSize * kShrinkStep >= fontSize * kSmallest) continue;

        layout.cut = true;
        if (tooTall) layout.lines.resize(rows);
        for (TextLayout::Line& line : layout.lines) {
            // When rows were dropped, the last one left gets an ellipsis even if it fits, to show
            // that text is missing.
            if (tooWide(line) || (tooTall && &line == &layout.lines.back())) CutToFit(fonts, line, width);
        }
        return layout;
    }
}

const TextLayout& Text::Layout() {
    const Vec2 box = GetNode().LocalRect().Size();
    // Laying out may wrap and measure many times, so the result is reused while text and box stay
    // the same. The returned reference shows the new layout after a later call replaces it.
    if (text != laidOutText_ || box != laidOutBox_) {
        layout_ = LayOutText(Use<Fonts>(), text, fontSize, box);
        laidOutText_ = text;
        laidOutBox_ = box;
    }
    return layout_;
}

void Text::Draw(const DrawContext& context) {
    const Rect box = GetNode().LocalRect();
    if (!enabled || text.empty() || context.transform.Bounds(box).Intersect(context.clip).Empty()) return;
    const TextLayout& layout = Layout();
    const float pitch = layout.fontSize * kLineHeight;
    const auto drawLines = [&](Color ink, float fatness) {
        // The y axis points up, so lines start above the centre: three lines with a pitch of 40
        // sit at +40, 0 and -40.
        float y = box.Centre().y + pitch * float(layout.lines.size() - 1) / 2;
        for (const TextLayout::Line& line : layout.lines) {
            const float width = line.width * layout.fontSize, slack = (box.Size().x - width) / 2;
            // Slack is half the spare width: a line of 120 in a box of 200 moves 40 from the
            // centre to touch a side.
            const float x = box.Centre().x + (align == Align::kStart ? -slack : align == Align::kEnd ? slack : 0);
            if (Quad* quad = context.Add(Rect::Around({x, y}, {width, pitch}), ink)) {
                quad->text = line.text;
                quad->fontSize = layout.fontSize * context.transform.scale.y;
                quad->outline = fatness;
            }
            y -= pitch;
        }
    };
    // All outlines come before all letters, so that no line's outline covers its neighbour's
    // letters.
    drawLines(outline, kOutlineWidth);
    drawLines(color, 0);
}

}  // namespace engine
