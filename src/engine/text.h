#pragma once

#include <string>
#include <vector>

#include "engine/node.h"

namespace engine {

class Fonts;

struct TextLayout {
    struct Line {
        std::string text;
        float width;  // in font sizes
    };

    std::vector<Line> lines;
    float fontSize = 0;
    bool cut = false;  // even the smallest size did not fit, so it ends in an ellipsis
};

// Wraps at blanks and line breaks, and shrinks, down to half of `fontSize`, until the text fits the box.
TextLayout LayOutText(Fonts& fonts, const std::string& text, float fontSize, Vec2 box);

// UTF-8 text, centred from top to bottom in its node, which it never leaves.
class Text : public Component {
public:
    enum class Align { kStart, kMiddle, kEnd };

    std::string text;
    float fontSize = 32;
    Color color;
    Color outline = kClear;
    Align align = Align::kMiddle;
    bool enabled = true;

    void SetNumber(int number) { text = std::to_string(number); }
    const TextLayout& Layout();
    void Draw(const DrawContext& context) override;

private:
    TextLayout layout_;
    std::string laidOutText_;
    Vec2 laidOutBox_;
};

}  // namespace engine
