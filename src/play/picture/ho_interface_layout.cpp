// The participants stand in a column on the left, the list and the buttons in a row below the picture, so that
// nothing ever lies over it.
#include "core/ui/kit.h"
#include "play/picture/effects.h"
#include "play/picture/ho_interface.h"

using namespace ui;

namespace HO {
namespace {

// What the frame shows of the picture, in the frame's units: all of its width, and no more of its height than stays
// covered when it is zoomed in and panned.
constexpr Vec2 kPhoneView{1360, 744}, kTabletView{1360, 928};
constexpr float kPhoneScale = 1.2F;
constexpr float kRowY = -38;           // in the panel
constexpr float kPanelShift = 118;     // to the right of the screen's middle, to leave room for the column
constexpr float kColumnX = -834;       // from the screen's middle
constexpr float kColumnScale = 0.78F;  // of the participants' frames

bool HasNotch() {
    return Use<Application>().DeviceModel().find("iPhone") != std::string::npos;
}

void PriceTag(Node& button, int coins) {
    Counter(button, "pricetag", "coin", {6, 20, 116, 44, kBottom}).SetNumber(coins);
}

void BuildList(Node& panel) {
    Art(panel, "list", "panel", {0, kRowY, 1100, 178});
    const float unit = 1 / ObjectList::kSlotScale;
    for (size_t i = 0; i < kListLength; ++i) {
        Node& name =
            Group(panel, fmt::format("item{}", i + 1), {(float(i % 3) - 1) * 348, kRowY + (i < 3 ? 28.F : -26.F)});
        if (HasNotch()) name.position.y += 20;  // clear of the home bar
        Label(name, "text", {0, 0, 332 * unit, 46 * unit}, {34 * unit});

        Node& silhouette = Group(panel, fmt::format("sil{}", i + 1), {(float(i) - 2.5F) * 170, kRowY + 1});
        Portrait(silhouette, "image", {0, 0, 150 * unit, 112 * unit}).color = kBlack.WithAlpha(0.85F);
    }
    Node& progress = Art(panel, "progress", "bar-back", {0, kRowY + 78, ObjectList::kProgressWidth, 24}).GetNode();
    Art(progress, "progressbar", "bar-fill", {0, 0, 1, 24, kLeft}).GetNode().Pivoted(kLeft);
}

void BuildLock(Node& panel) {
    Node& lock = Backdrop(panel.AddChild("wrong")).GetNode();
    Node& window = Panel(lock, {0, -10, 720, 400}, "misclick");
    window.name = "frame";
    Art(window, "padlock", "icons/padlock", {-150, 15, 140, 140});
    Label(window, "timer", {85, 10, 300, 110}, {84});
    Label(window, "warningsremaining", {0, -115, 620, 56}, {34});
}

Node& BuildParticipantFrame(Node& overlay) {
    Node& frame = Art(overlay, "gameBotFrame", "card", {0, 0, 290, 252}).GetNode();
    frame.Hide();
    frame.Add<GameBotFrame>();
    Portrait(frame, "avatar", {-62, 38, 128, 128});
    Art(frame, "cup", "icons/cup", {-100, -72, 54, 54});
    Label(frame, "score", {-32, -72, 80, 60}, {44});
    for (int round = 0; round < 3; ++round) {
        Node& cell =
            Art(frame, fmt::format("round{}", round + 1), "pill", {72, 74 - 70 * float(round), 120, 58}).GetNode();
        Label(cell, "text", {0, 0, 104, 44}, {32, kWhite});
    }
    return frame;
}

void BuildMenu(Node& overlay) {
    Node& rounds = Art(overlay, "round", "pill", {kColumnX, -356, 210, 60}).GetNode();
    for (int round = 1; round <= 3; ++round) {
        Label(rounds, std::to_string(round), {float(round - 2) * 60, 0, 50, 54}, {42}, std::to_string(round));
    }
    IconButton(overlay, "settings", "settings", {kColumnX, -462, 124, 124});
    Node& menu = Art(overlay, "menu", "panel", {kColumnX, -170, 200, 450}).GetNode();
    menu.Get<Image>().catchesTaps = true;
    for (float y = 130; const char* name : {"sound", "music", "quit"}) {
        IconButton(menu, name, name, {0, y, 116, 116});
        y -= 130;
    }
}

}  // namespace

void HOInterface::Build() {
    Node& overlay = Canvas("overlay", kOverlay);
    HOInterface& built = overlay.Add<HOInterface>();
    // Only screens wider than 16:9 show these.
    for (const Place& at : {Place{-1170, 330}, Place{-1200, -260}, Place{1180, 120}, Place{1210, -400}}) {
        Art(overlay, "cloud", "clouds/2", at);
    }

    Node& panel = overlay.AddChild("panel");
    panel.AddChild("frame").clipsChildren = true;
    Art(panel, "border", "frame").fit = Image::Fit::kBorder;
    BuildList(panel);
    Node& hintButton = ArtButton(panel, "hint", "round", {628, kRowY + 6, 146, 146}).GetNode();
    Art(hintButton, "icon", "icons/hint", {0, 10, 100, 100});
    PriceTag(hintButton, kHintPrice);
    PriceTag(IconButton(panel, "notimer", "zoom", {-628, kRowY + 6, 146, 146}).GetNode(), kZoomPrice);
    built.zoomInLook = SpriteLibrary::Get("icons/zoom");
    built.zoomOutLook = SpriteLibrary::Get("icons/zoom-out");
    BuildLock(panel);

    built.gameBotContent = overlay.AddChild("column").AddChild("gameBotContent");
    built.gameBotFrame = BuildParticipantFrame(overlay);
    BuildMenu(overlay);

    Image& ring = Art(overlay, "hint", "hint-ring");
    ring.fit = Image::Fit::kStretch;
    ring.GetNode().Add<Hint>();
    Art(overlay, "wrong", "icons/cross", {0, 0, 110, 110}).GetNode().Add<Wrong>();
    Node& points = overlay.AddChild("bonus");
    points.Add<Bonus>();
    Art(points, "cup", "icons/cup", {-26, 0, 46, 46});
    Label(points, "text", {40, 0, 80, 56}, {42, kGold, kInk, Text::Align::kStart});
}

void HOInterface::FitToScreen() const {
    const bool phone = IsPhone();
    const float notch = phone && HasNotch() ? 100 : 0;
    Node& panel = *frame->Parent();
    const Vec2 view = phone ? kPhoneView : kTabletView;
    for (Node* node : {frame.Get(), &panel.Child("wrong")}) {
        node->Sized(view.x, view.y).Scaled(phone ? kPhoneScale : 1).At(notch, phone ? 505 : 590);
    }
    const Vec2 outer = view * frame->scale + Vec2{20, 20};
    panel.Child("border").At(frame->position.x, frame->position.y).Sized(outer.x, outer.y);
    // On a tablet the whole panel grows, so that the picture is about as wide as on a phone.
    panel.Scaled(phone ? 1 : 1.18F).At(kPanelShift + (HasNotch() ? 90.F : 0.F), phone ? -417 : -555);

    gameBotContent->Scaled(phone ? 1 : 0.6F).At(phone ? notch + 50 : 0, 0);
    Node& column = gameBotContent->Parent()->Scaled(kColumnScale / gameBotContent->scale.x);
    const float frameX = gameBotContent->position.x + SidePanel::PlaceOfFrame(0).x * gameBotContent->scale.x;
    column.At(kColumnX - frameX * column.scale.x, 546);
}

}  // namespace HO
