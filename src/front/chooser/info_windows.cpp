/*
 * Builds and runs three plain information windows. Two share a base that lays out a text and a
 * button once and takes a new text and action with each showing; the third is a fixed page of
 * icons with explanations. Lay has to run before Present, which writes through the handles that
 * Lay fills in.
 */
#include "front/chooser/info_windows.h"

#include "core/audio/audio_manager.h"
#include "core/ui/kit.h"

using namespace ui;

void InfoWindow::Lay(const std::string& titleKey) {
    Backdrop(GetNode());
    Node& panel = Panel(GetNode(), {0, -20, 1140, 620}, titleKey);
    text = Label(panel, "text", {0, 56, 980, 310}, {42});
    ok = TextButton(panel, "ok", "msgboxok", {0, -195, 360, 116});
}

void InfoWindow::Present(std::string shown, Action okAction) {
    text->text = std::move(shown);
    // Set drops the handlers of the previous showing, so an old action can't run again; adding OK
    // afterwards keeps the action ahead of the close.
    ok->onClick.Set(std::move(okAction));
    ok->onClick.Add([this] { OK(); });
    Open();
    Dim();
}

void DidYouKnow::Build() {
    Canvas("didYouKnow", kProfile).Add<DidYouKnow>().Lay("didyouknow");
}

void Attendance::Build() {
    Canvas("attendance", kWindows).Add<Attendance>().Lay("");
}

void Attendance::Show(const std::string& t, Action okAction) {
    Present(Localize(t), std::move(okAction));
}

void Help::Start() {
    wnd = *this;
    SetShown(false);
    OnPress(*ok, [this] { SetShown(false); });
}

void Help::Build() {
    Node& root = Modal("help", kWindows);
    Help& window = root.Add<Help>();
    Node& panel = Panel(root, {0, -20, 1200, 800}, "help");
    for (int mode = 1; const char* icon : {"names", "silhouettes", "shuffled"}) {
        // The rows step down by 155: y is 215, 60 and -95 for modes 1 to 3.
        const float y = 370 - 155 * float(mode);
        Art(panel, "icon", fmt::format("icons/mode-{}", icon), {-440, y});
        KeyLabel(panel, fmt::format("mode{}", mode++), {90, y, 860, 120}, {40, kInk, kClear, Text::Align::kStart});
    }
    window.ok = TextButton(panel, "ok", "msgboxok", {0, -280, 360, 116});
}
