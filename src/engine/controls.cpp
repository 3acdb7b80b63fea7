/*
 * Switches toggles on taps, edits the value of a text field, and on every update copies that state
 * to the named child nodes.
 */
#include "engine/controls.h"

#include "engine/strings.h"
#include "engine/text.h"
#include "engine/world.h"

namespace engine {

void Toggle::Awake() {
    onClick.Add([this] {
        isOn = !isOn;
        // The rival's flag is cleared without raising its onClick. Switching off leaves the rival
        // alone, so both can be off.
        if (isOn && rival) rival->isOn = false;
    });
}

void Toggle::Update() {
    GetNode().Child("check").SetShown(isOn);
}

void TextField::Focus() {
    CurrentInput().Focus(this);
}

void TextField::Type(const std::string& typed) {
    constexpr size_t kLongest = 64;  // code points; far more than any label shows
    std::u32string value = Decode(value_);
    for (const char32_t codePoint : Decode(typed)) {
        if (codePoint >= U' ' && value.size() < kLongest) value += codePoint;
    }
    value_ = Encode(value);
}

void TextField::Backspace() {
    value_ = Encode(Decode(value_));
    // The last character may take several bytes, and all of them go.
    if (!value_.empty()) value_.resize(value_.size() - Characters(value_).back().size());
}

void TextField::Update() {
    Text& label = GetNode().Get<Text>("text");
    label.text = value_;
    const TextLayout& layout = label.Layout();
    const float width = layout.lines.empty() ? 0 : layout.lines.back().width * layout.fontSize;
    Node& caret = GetNode().Child("caret");
    // For centred text the line ends half its width from the middle: with the label at 0, a line
    // of 100 and a caret of 4, x is 54.
    caret.position.x = label.GetNode().position.x + width / 2 + caret.size.x;
    caret.SetShown(CurrentInput().Focused() == this && Wave(2 * kPi) > -0.3F);
}

}  // namespace engine
