#pragma once

#include "engine/engine.h"

namespace ui {

// From bottom to top.
enum Layer { kScene, kOverlay, kWindows, kCurtain, kMatchScreen, kProfile, kBank, kMessage, kFlyIns, kSystemSheet };

constexpr Vec2 kReferenceSize{1920, 1080};

constexpr Color kInk = Color::Hex(0x5a3a22);
constexpr Color kFaintInk = Color::Hex(0x94724e);
constexpr Color kDeepTeal = Color::Hex(0x1d4f5c);
constexpr Color kGold = Color::Hex(0xffd75e);
constexpr Color kGrey{0.5F, 0.5F, 0.5F};
constexpr Color kDimmed = kBlack.WithAlpha(0.6F);

struct TextStyle {
    float size;
    Color color = kInk;
    Color outline = kClear;
    Text::Align align = Text::Align::kMiddle;
};

// For text on a picture or a coloured face.
constexpr TextStyle Light(float size) {
    return {size, kWhite, Color::Hex(0x4a2c1c)};
}

}  // namespace ui
