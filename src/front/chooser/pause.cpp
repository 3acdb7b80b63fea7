/*
 * Runs the pause window. Show takes the pause and OK gives it back, so the two must pair up;
 * quitting asks first and leaves this window open behind the question.
 */
#include "front/chooser/pause.h"

#include "core/audio/audio_manager.h"
#include "core/ui/kit.h"
#include "front/windows/message_box.h"
#include "front/windows/options.h"

void Pause::Start() {
    wnd = *this;
    SetShown(false);
    const Node& panel = GetNode().Child("panel");
    // The names looked up here must match those given in Build.
    OnPress(panel.Get<Button>("continue"), [this] { OK(); });
    OnPress(panel.Get<Button>("options"), [] { Options::wnd->Show(nullptr, Options::kProfileTab); });
    OnPress(panel.Get<Button>("map"), [this] { Quit(); });
}

void Pause::Show() {
    Open();
    popIn_.Open(GetNode());
}

void Pause::OK() {
    // The pause ends at once, while the window is still closing.
    ReleasePause();
    popIn_.Close();
}

void Pause::Quit() {
    // Once confirmed, the map loads after a wait of one second, through a routine on this
    // component.
    MessageBox::wnd->Show("quitlevel", true,
                          [this] { StartRoutine(waitThenCallback(1, [] { World::Current().LoadScene("map"); })); });
}

void Pause::Build() {
    using namespace ui;
    Node& root = Modal("pause", kWindows);
    root.Add<Pause>();
    Node& panel = Panel(root, {0, -20, 720, 620}, "pause");
    TextButton(panel, "continue", "continue", {0, 120, 520, 120});
    TextButton(panel, "options", "options", {0, -25, 520, 120}, "blue");
    TextButton(panel, "map", "tomap", {0, -170, 520, 120}, "red");
}
