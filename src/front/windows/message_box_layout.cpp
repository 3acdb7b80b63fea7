/*
 * Builds the message window and fits its height to what it shows. Build creates the text, two
 * buttons and three extra panels, and FitToPanels later makes room for whichever of those panels
 * is visible.
 */
#include "core/ui/kit.h"
#include "front/windows/message_box.h"
#include "play/decor/decor.h"

using namespace ui;

namespace {

// The panel is 470 high without an extra and 720 with one. Text and buttons hang from the bottom
// and extras from the top, so the added height opens between them: an extra 190 below the top is
// centred 530 above the bottom, clear of the message, which ends at 415.
constexpr float kPlainHeight = 470, kExtraHeight = 250;

// Art in a glow, to the left of a counter.
Node& Extra(Node& panel, const std::string& name, const std::string& art) {
    Node& extra = Group(panel, name, {0, -190, 0, 0, kTop});
    Node& emblem = Group(extra, "emblem", {-150, 0});
    Art(emblem, "rays", "rays", {0, 0, 300, 300}).GetNode().Add<Rotate>().speed = 20;
    Art(emblem, "art", art, {0, 0, 180, 180});
    return extra;
}

void Heading(Node& extra, const std::string& key) {
    Text& title = Ribbon(extra, {0, 184, 760, 130});
    title.text = key;
    title.GetNode().Add<LocalizedString>();
}

}  // namespace

void MessageBox::Build() {
    Node& root = Modal("messageBox", kMessage);
    MessageBox& box = root.Add<MessageBox>();
    Node& panel = Panel(root, {0, 0, 1040, kPlainHeight});
    box.panel = panel;
    box.message = Label(panel, "message", {0, 305, 900, 220, kBottom}, {44});
    box.ok = TextButton(panel, "ok", "", {200, 115, 340, 116, kBottom});
    box.cancel = TextButton(panel, "cancel", "", {-200, 115, 340, 116, kBottom}, "red");
    box.okText = box.ok->GetNode().Get<Text>("text");
    box.cancelText = box.cancel->GetNode().Get<Text>("text");

    const Place counter{140, 0, 260, 90};
    box.cup = Extra(panel, "cup", "icons/cross");
    box.points = Counter(*box.cup, "points", "icons/cup", counter);

    box.newLevel = Extra(panel, "newLevel", "icons/star");
    box.newLevel->Child("emblem/art").Add<HO::StarAnimator>();
    Heading(*box.newLevel, "newlevel");
    box.coins = Counter(*box.newLevel, "coins", "coin", counter);

    box.tournament = Extra(panel, "tournament", "icons/podium");
    Heading(*box.tournament, "weeklytournamentcomplete");
    box.tournamentCoins = Counter(*box.tournament, "tournamentBonus", "coin", counter);
    // The counter's own node is kept beside its text, because FitToPanels checks whether it is
    // hidden.
    box.tournamentBonus = box.tournament->Child("tournamentBonus");
}

void MessageBox::FitToPanels() const {
    const bool extra = cup->IsShown() || newLevel->IsShown() || tournament->IsShown();
    panel->size.y = kPlainHeight + (extra ? kExtraHeight : 0);
    // Without a bonus the emblem stands alone and moves to the middle; otherwise it returns to the
    // -150 that Extra gave it.
    tournament->Child("emblem").position.x = tournamentBonus->IsHiddenItself() ? 0 : -150;
}
