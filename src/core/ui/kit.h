#pragma once

#include <string>

#include "core/localized_string.h"
#include "core/ui/theme.h"

// The parts that every layout is built from. Each adds a node of that name to `parent`.
namespace ui {

// A centre and a size, from an anchor on the parent.
struct Place {
    float x = 0, y = 0, w = 0, h = 0;
    Vec2 anchor = kCentre;
};

// A root laid out for the reference size.
Node& Canvas(const std::string& name, Layer layer);

// A canvas that dims all below it and swallows its taps.
Node& Modal(const std::string& name, Layer layer);

Node& Group(Node& parent, const std::string& name, const Place& place = {});

// Interface art by its name under assets/ui. Nine-slice art stretches; other art keeps its proportions. A place
// without a size gives it its natural one.
Image& Art(Node& parent, const std::string& name, const std::string& art, const Place& place = {});

// An image whose sprite is set later; it shows nothing until then.
Image& Portrait(Node& parent, const std::string& name, const Place& place);

// Makes the node itself a plain sheet of colour that swallows taps.
Image& Backdrop(Node& node, Color color = kDimmed);

Text& Label(Node& parent, const std::string& name, const Place& place, const TextStyle& style, std::string text = "");

// A label that shows the text of `key` in the player's language.
Text& KeyLabel(Node& parent, const std::string& key, const Place& place, const TextStyle& style);

// Any art as a button.
Button& ArtButton(Node& parent, const std::string& name, const std::string& art, const Place& place);

// `color` is "green", "orange", "blue" or "red". Its label is the child "text": the text of `key`, or empty without
// one.
Button& TextButton(Node& parent, const std::string& name, const std::string& key, const Place& place,
                   const std::string& color = "green");

// A text button with a price in coins at its right end.
Button& PriceButton(Node& parent, const std::string& name, const std::string& key, int coins, const Place& place);

// A round button; `icon` is a name under icons/.
Button& IconButton(Node& parent, const std::string& name, const std::string& icon, const Place& place);

// A row with a tick box, whose mark is the child "check", and the text of `key`.
Node& TickRow(Node& parent, const std::string& name, const std::string& key, const Place& place);

// A capsule with an icon at its left end; returns its label.
Text& Counter(Node& parent, const std::string& name, const std::string& icon, const Place& place);

// A trough; returns its filling.
Image& Bar(Node& parent, const std::string& name, const Place& place);

TextField& Field(Node& parent, const std::string& name, const Place& place);

// Its content, the child "content", starts at its top or left edge and has no length yet.
ScrollView& Scroller(Node& parent, const std::string& name, const Place& place, ScrollView::Axis axis);

// A window's body, named "panel". With a `titleKey` it bears a ribbon.
Node& Panel(Node& parent, const Place& place, const std::string& titleKey = "");
Text& Ribbon(Node& parent, const Place& place);
Button& CloseButton(Node& panel, const std::string& name = "close");

}  // namespace ui
