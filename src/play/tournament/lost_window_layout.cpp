/*
 * Builds the lock-out window and fills the handles that LostWindow works with. The dial and its
 * hand share one position, so the hand turns over the dial, and the price shown is the constant
 * that Pay spends.
 */
#include "core/ui/kit.h"
#include "play/tournament/lock_out.h"
#include "play/tournament/lost_window.h"

using namespace ui;

LostWindow& LostWindow::Build() {
    Node& root = Modal("lostWindow", kWindows);
    LostWindow& window = root.Add<LostWindow>();
    Node& panel = Panel(root, {0, -20, 940, 740}, "youlostround");
    window.closeButton = CloseButton(panel, "closeButton");
    KeyLabel(panel, "youllhavetowait", {0, 225, 800, 70}, {44});
    Art(panel, "dial", "dial", {-190, 50});
    window.arrow = Art(panel, "arrow", "dial-hand", {-190, 50}).GetNode();
    window.timer = Label(panel, "timer", {140, 45, 360, 130}, {100});
    KeyLabel(panel, "orcontinueplay", {0, -130, 800, 60}, {38});
    window.payButton = PriceButton(panel, "payButton", "play", LockOut::kPriceToSkip, {0, -250, 460, 120});
    return window;
}
