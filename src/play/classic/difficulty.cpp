/*
 * Builds a modal window with two tick rows and reports the ticked one through the callback given
 * to Show. OK only starts the closing; Update hands over the mode when the pop-in reports that it
 * is done.
 */
#include "play/classic/difficulty.h"

#include "core/audio/audio_manager.h"
#include "core/ui/kit.h"

namespace HO {

void Difficulty::Start() {
    wnd = *this;
    SetShown(false);
}

void Difficulty::Show(std::function<void(int)> ok, int defaultMode) {
    fnc = std::move(ok);
    bok->onClick.Set([this] { OK(); });
    relaxed->isOn = defaultMode == kRelaxed;
    timed->isOn = defaultMode == kTimed;
    popIn_.Open(GetNode());
}

void Difficulty::OK() {
    AudioManager::Sfx("btn");
    popIn_.Close();
    // With the handler gone, another press during the closing does nothing; Show sets it again.
    bok->onClick.Clear();
}

void Difficulty::Update() {
    if (popIn_.Update(GetNode()) && fnc) fnc(relaxed->isOn ? kRelaxed : kTimed);
}

void Difficulty::Build() {
    using namespace ui;
    Node& root = Modal("difficulty", kWindows);
    Difficulty& window = root.Add<Difficulty>();
    Node& panel = Panel(root, {0, -20, 1060, 580}, "difficulty");
    window.relaxed = TickRow(panel, "relaxed", "easydesc", {0, 110, 860, 88}).Add<Toggle>();
    window.timed = TickRow(panel, "timed", "advanceddesc", {0, -6, 860, 88}).Add<Toggle>();
    // Each toggle refers to the other, so both must exist before they are linked.
    window.relaxed->rival = window.timed;
    window.timed->rival = window.relaxed;
    window.bok = TextButton(panel, "close", "msgboxok", {0, -170, 360, 116});
}

}  // namespace HO
