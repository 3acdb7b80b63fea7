/*
 * Takes a line of text and hands it to the caller's function. Show sets the handlers anew each
 * time; Accept checks the text, closes the window and passes the text on, while OK closes it
 * without passing anything.
 */
#include "front/chooser/new_game.h"

#include "core/audio/audio_manager.h"
#include "core/ui/kit.h"

void NewGame::Start() {
    wnd = *this;
    SetShown(false);
}

void NewGame::Show(bool showCancel, std::function<void(const std::string&)> ok, Action cancel) {
    popIn_.Open(GetNode());
    input->SetValue("");
    input->Focus();
    fnc = std::move(ok);
    byes->onClick.Set([this] { Accept(); });
    bok->onClick.Set([this] { Accept(); });
    bno->onClick.Set([this] { OK(); });
    bno->onClick.Add(std::move(cancel));
    byes->SetShown(showCancel);
    bno->SetShown(showCancel);
    bok->SetShown(!showCancel);
}

void NewGame::Accept() {
    if (!fnc || Split(input->Value(), ' ').empty()) {
        input->Focus();
        return;
    }
    // Closes before calling out, which also drops the handlers, so a second press can't send the
    // text again.
    OK();
    fnc(input->Value());
}

void NewGame::OK() {
    AudioManager::Sfx("btn");
    popIn_.Close();
    for (const Handle<Button>& button : {byes, bno, bok}) button->onClick.Clear();
}

void NewGame::Build() {
    using namespace ui;
    Node& root = Modal("newGame", kWindows);
    NewGame& window = root.Add<NewGame>();
    Node& panel = Panel(root, {0, -20, 980, 480}, "playnewgame");
    window.input = Field(panel, "InputField", {0, 56, 760, 116});
    window.byes = TextButton(panel, "msgboxyes", "yes", {190, -120, 330, 116});
    window.bno = TextButton(panel, "msgboxno", "no", {-190, -120, 330, 116}, "red");
    // Overlaps the other two, which Show never displays along with it.
    window.bok = TextButton(panel, "msgboxok", "msgboxok", {0, -120, 330, 116});
}
