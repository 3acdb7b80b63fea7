/*
 * Builds the node trees of a match and keeps handles to the parts that change later.
 * Matchmaking::Build makes the canvas, attaches the controller and lets its screen build under
 * that canvas; MatchScreen::Build then adds the connecting notice, the intro windows, the two
 * result panels, the slot template and the check mark. The intro is measured right after it is
 * built, while its windows still stand at rest, because their slide in and out works from those
 * figures.
 */
#include "core/ui/kit.h"
#include "play/decor/decor.h"
#include "play/match/matchmaking.h"
#include "play/tournament/lock_out.h"

using namespace ui;

namespace {

constexpr int kAvatarsOfEachSex = 20;
constexpr TextStyle kOnClouds{34, kInk, kWhite};
// The intro's windows ease out in the last timeline second of the intro and cover about 98 % of their travel in it.
// They should be off the screen well before they are hidden.
constexpr float kShareOfTravelToLeave = 0.8F;

// Takes the images numbered 0 to count - 1, so 20 of "female" means avatars/female-0 to
// avatars/female-19. The list holds plain pointers into the library and owns nothing.
std::vector<const Sprite*> Avatars(const char* kind, int count) {
    std::vector<const Sprite*> avatars;
    for (int i = 0; i < count; ++i) avatars.push_back(&SpriteLibrary::Get(fmt::format("avatars/{}-{}", kind, i)));
    return avatars;
}

// How far the window and all in it reach beyond the edge of its parent that it is anchored to: its top edge above the
// bottom one, or its bottom edge below the top one. In the parent's units.
float ReachFromEdge(const Node& window) {
    const Node& parent = *window.Parent();
    const Transform toScreen = parent.WorldTransform();
    // Both start beyond any real coordinate, so the first node visited replaces them. Corners are
    // brought back from world to parent space, which makes the result comparable with the window's
    // position.
    float top = -1e9F, bottom = 1e9F;
    window.Visit([&](const Node& node) {
        const Rect bounds = node.WorldBounds();
        top = std::max(top, toScreen.Invert(bounds.max).y);
        bottom = std::min(bottom, toScreen.Invert(bounds.min).y);
    });
    const Rect edges = parent.LocalRect();
    // An anchor at 0 is the bottom edge. With a parent from -500 to 500 and the window's highest
    // point at -100, the reach is 400.
    return window.anchorMin.y == 0 ? top - edges.min.y : edges.max.y - bottom;
}

// A ribbon above the row of slots and a panel below it.
Node& ResultPanel(MatchScreen::Result& result, Node& root, const std::string& name, const std::string& titleKey) {
    Node& canvas = root.AddChild(name + "Canvas").Stretched();
    result.canvas = canvas;
    Text& title = Ribbon(canvas, {0, 370, 900, 170});
    title.text = titleKey;
    title.GetNode().Add<LocalizedString>();
    Node& panel = Panel(canvas, {0, -310, 960, 290});
    // The proceed button is left to the caller, since the two panels differ in it;
    // WireResultButtons needs both buttons set.
    result.close = CloseButton(panel, name + "Close");
    return panel;
}

}  // namespace

void Matchmaking::Build() {
    Node& root = Canvas("matchmaking", kMatchScreen);
    Matchmaking& controller = root.Add<Matchmaking>();
    // Awake follows the screen's handles to wire the result buttons, so they must be filled before
    // it runs.
    controller.screen_.Build(root);
    controller.board_.female = Avatars("female", kAvatarsOfEachSex);
    controller.board_.male = Avatars("male", kAvatarsOfEachSex);
    controller.board_.player = Avatars("player", kPlayerAvatars);
}

void MatchScreen::Build(Node& root) {
    connecting = Art(root, "connecting", "pill", {0, 0, 520, 90}).GetNode();
    KeyLabel(*connecting, "connecting", {0, 0, 460, 70}, {42, kWhite});
    connecting->Hide();
    BuildIntro(root);

    Node& won = ResultPanel(victory, root, "victory", "victory");
    Art(won, "rays", "rays", {-290, 0, 300, 300}).GetNode().Add<Rotate>().speed = 20;
    Art(won, "cup", "icons/cup", {-290, 0, 190, 190});
    KeyLabel(won, "congratulations", {110, 66, 540, 60}, {44});
    victory.proceed = TextButton(won, "victoryContinue", "continue", {110, -40, 480, 124});

    Node& lost = ResultPanel(defeat, root, "loose", "youlose");
    Art(lost, "clock", "icons/clock", {-310, 0, 170, 170});
    KeyLabel(lost, "youlostround", {90, 66, 600, 60}, {42});
    // The same constant is spent when the button is pressed, so a change of price reaches both.
    defeat.proceed = PriceButton(lost, "looseContinue", "replay", LockOut::kPriceToSkip, {90, -40, 580, 124});

    BuildSlot(root);
    checkmark_back = Art(root, "checkmark_back", "check-back").GetNode();
    checkmark = Art(*checkmark_back, "checkmark", "check-mark").GetNode();
}

void MatchScreen::BuildSlot(Node& root) {
    Node& slot = Portrait(root, "slot", {0, 0, 156, 156}).GetNode();
    slot.Hide();
    slotTemplate = slot;
    Art(slot, "frame_player", "avatar-frame-player", {0, 0, 176, 176});
    Art(slot, "frame_opponent", "avatar-frame", {0, 0, 176, 176});
    Label(slot, "name_matchmaking", {0, -120, 192, 42}, kOnClouds);
    Label(slot, "name", {0, 118, 192, 42}, kOnClouds);
    Art(slot, "cup", "icons/cup", {-44, -128, 62, 62});
    Label(slot, "score", {32, -128, 84, 60}, {46, kInk, kWhite});
}

void MatchScreen::BuildIntro(Node& root) {
    locationWindow = Group(root, "locationWindow", {0, -130, 0, 0, kTop});
    locationName = Ribbon(*locationWindow, {70, 0, 1240, 140});
    Node& badge = Art(*locationWindow, "badge", "level-open", {-610, 6, 160, 160}).GetNode();
    locationLevelId = Label(badge, "level", {0, 6, 110, 80}, Light(58));

    Node& panel = Panel(root, {0, 215, 1240, 340, kBottom});
    descWindow = panel;
    round = Ribbon(panel, {0, -14, 500, 110, kTop});
    // The icons share one spot, and an icon's position in this list is its index in modes.
    for (size_t mode = 0; const char* icon : {"icons/mode-names", "icons/mode-silhouettes", "icons/mode-shuffled"}) {
        modes[mode++] = Art(panel, "mode", icon, {-470, -4, 170, 170}).GetNode();
    }
    modeDesc = Label(panel, "modeDesc", {0, 20, 720, 116}, {40});
    status = Label(panel, "status", {0, -86, 720, 50}, {34, kDeepTeal});
    personcount = Counter(panel, "personcount", "icons/people", {484, 44, 150, 60});
    itemcount = Counter(panel, "itemcount", "icons/magnifier", {484, -48, 150, 60});

    defaultDescWindowPos = descWindow->position;
    defaultLocationWindowPos = locationWindow->position;
    // A reach of 200 gives a travel of 250, of which 80 % just clears the edge. Measured last,
    // since children added later would not count.
    descTravel = ReachFromEdge(*descWindow) / kShareOfTravelToLeave;
    locationTravel = ReachFromEdge(*locationWindow) / kShareOfTravelToLeave;
}
