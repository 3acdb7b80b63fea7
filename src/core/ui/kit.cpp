/*
 * Builds interface parts as nodes with image, text and control components, and returns the piece
 * that the caller goes on to use. Larger parts are put together from smaller ones: Group places a
 * node, Art and Label give it a look, and buttons, rows and windows nest these. Child names
 * matter, because other code finds "text", "check" and "caret" by them. Many inner sizes are
 * shares of the place passed in, so those parts need real measurements.
 */
#include "core/ui/kit.h"

#include "core/localized_string.h"

namespace ui {

Node& Canvas(const std::string& name, Layer layer) {
    return World::Current().AddRoot(name, layer, kReferenceSize);
}

Node& Modal(const std::string& name, Layer layer) {
    return Backdrop(Canvas(name, layer)).GetNode();
}

Node& Group(Node& parent, const std::string& name, const Place& place) {
    return parent.AddChild(name).AnchoredTo(place.anchor).At(place.x, place.y).Sized(place.w, place.h);
}

Image& Art(Node& parent, const std::string& name, const std::string& art, const Place& place) {
    Image& image = Group(parent, name, place).Add<Image>(SpriteLibrary::Get(art));
    if (image.sprite.slice == 0) image.fit = Image::Fit::kInside;
    // Only w is tested, so a place with a height but no width still gets the natural size in both
    // directions.
    if (place.w == 0) image.GetNode().size = image.sprite.size;
    return image;
}

Image& Portrait(Node& parent, const std::string& name, const Place& place) {
    Image& image = Group(parent, name, place).Add<Image>();
    image.fit = Image::Fit::kInside;
    return image;
}

Image& Backdrop(Node& node, Color color) {
    Image& image = node.Add<Image>(Sprite(), color);
    image.catchesTaps = true;
    return image;
}

Text& Label(Node& parent, const std::string& name, const Place& place, const TextStyle& style, std::string text) {
    Text& label = Group(parent, name, place).Add<Text>();
    label.text = std::move(text);
    label.fontSize = style.size;
    label.color = style.color;
    label.outline = style.outline;
    label.align = style.align;
    return label;
}

Text& KeyLabel(Node& parent, const std::string& key, const Place& place, const TextStyle& style) {
    Text& label = Label(parent, key + " label", place, style, key);
    label.GetNode().Add<LocalizedString>();
    return label;
}

Button& ArtButton(Node& parent, const std::string& name, const std::string& art, const Place& place) {
    Image& face = Art(parent, name, art, place);
    // A Button answers taps caught by its node or one below it, so the face has to catch them.
    face.catchesTaps = true;
    return face.GetNode().Add<Button>();
}

Button& TextButton(Node& parent, const std::string& name, const std::string& key, const Place& place,
                   const std::string& color) {
    Button& button = ArtButton(parent, name, "button-" + color, place);
    // The face has a lip at the bottom, so the text sits a little high.
    const Text& label = Label(button.GetNode(), "text", {0, place.h * 0.05F, place.w - 50, place.h * 0.66F},
                              Light(place.h * 0.38F), key);
    if (!key.empty()) label.GetNode().Add<LocalizedString>();
    return button;
}

Button& PriceButton(Node& parent, const std::string& name, const std::string& key, int coins, const Place& place) {
    Button& button = TextButton(parent, name, key, place, "orange");
    Node& node = button.GetNode();
    Node& label = node.Child("text");
    // Narrowing by 130 and moving left by 65 keeps the left edge in place and frees the right end.
    // On a button 400 wide the label runs from 25 to 245 instead of 25 to 375, and the price box
    // starts at 243.
    label.position.x = -65;
    label.size.x -= 130;
    Label(node, "price", {-122, label.position.y, 70, 60, kRight}, Light(place.h * 0.38F), std::to_string(coins));
    Art(node, "coin", "coin", {-58, label.position.y, 60, 60, kRight});
    return button;
}

Button& IconButton(Node& parent, const std::string& name, const std::string& icon, const Place& place) {
    Button& button = ArtButton(parent, name, "round", place);
    Art(button.GetNode(), "icon", "icons/" + icon, {0, place.h * 0.03F, place.w * 0.6F, place.h * 0.6F});
    return button;
}

Node& TickRow(Node& parent, const std::string& name, const std::string& key, const Place& place) {
    Node& row = Group(parent, name, place);
    // The clear sheet is invisible but lets the whole row catch taps, not just the box.
    Backdrop(row, kClear);
    Art(row, "box", "inset", {place.h / 2, 0, place.h, place.h, kLeft});
    Art(row, "check", "icons/tick", {place.h / 2, 0, place.h * 0.9F, place.h * 0.9F, kLeft});
    // The label starts h + 20 from the left edge and ends at the right one: in a row 600 by 60 it
    // spans 80 to 600.
    KeyLabel(row, key, {place.h / 2 + 10, 0, place.w - place.h - 20, place.h}, {38, kInk, kClear, Text::Align::kStart});
    return row;
}

Text& Counter(Node& parent, const std::string& name, const std::string& icon, const Place& place) {
    Node& capsule = Art(parent, name, "pill", place).GetNode();
    Art(capsule, "icon", icon, {place.h * 0.35F, 0, place.h * 1.25F, place.h * 1.25F, kLeft});
    return Label(capsule, "text", {place.h * 0.35F, 0, place.w - place.h * 1.4F, place.h}, {place.h * 0.56F, kWhite});
}

Image& Bar(Node& parent, const std::string& name, const Place& place) {
    Node& trough = Art(parent, name, "bar-back", place).GetNode();
    return Art(trough, "fill", "bar-fill", {0, 0, place.w, place.h});
}

TextField& Field(Node& parent, const std::string& name, const Place& place) {
    Image& well = Art(parent, name, "inset", place);
    well.catchesTaps = true;
    Node& node = well.GetNode();
    // TextField::Update looks up "text" and "caret" below its node, so both must exist under these
    // names.
    Label(node, "text", {0, 0, place.w - 60, place.h * 0.55F}, {place.h * 0.44F});
    Group(node, "caret", {0, 0, 4, place.h * 0.55F}).Add<Image>(Sprite(), kInk);
    return node.Add<TextField>();
}

ScrollView& Scroller(Node& parent, const std::string& name, const Place& place, ScrollView::Axis axis) {
    Node& viewport = Group(parent, name, place);
    viewport.clipsChildren = true;
    ScrollView& view = viewport.Add<ScrollView>();
    view.axis = axis;
    const bool row = axis == ScrollView::Axis::kHorizontal;
    const Vec2 start = row ? kLeft : kTopLeft;
    // Anchor and pivot share the starting edge, so content given a length later grows right or
    // down from there, not both ways from its middle.
    view.content = Group(viewport, "content", {0, 0, row ? 0 : place.w, row ? place.h : 0, start}).Pivoted(start);
    return view;
}

Node& Panel(Node& parent, const Place& place, const std::string& titleKey) {
    Node& panel = Art(parent, "panel", "panel", place).GetNode();
    if (!titleKey.empty()) {
        // A titled panel needs an explicit width: 900 gives a ribbon of 680, and from 1080 up the
        // ribbon stays at 860.
        Text& title = Ribbon(panel, {0, -8, std::min(place.w - 220, 860.F), 130, kTop});
        title.text = titleKey;
        title.GetNode().Add<LocalizedString>();
    }
    return panel;
}

Text& Ribbon(Node& parent, const Place& place) {
    Node& ribbon = Art(parent, "ribbon", "banner", place).GetNode();
    return Label(ribbon, "title", {0, place.h * 0.08F, place.w - 170, place.h * 0.55F}, Light(place.h * 0.38F));
}

Button& CloseButton(Node& panel, const std::string& name) {
    // The centre lies 26 in from the corner and the button is 100 wide, so it overhangs the panel
    // by 24 on both sides.
    return IconButton(panel, name, "close", {-26, -26, 100, 100, kTopRight});
}

}  // namespace ui
