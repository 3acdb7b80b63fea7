/*
 * Runs the menu inside a scene: it opens and closes the panel, flips the player's sound and music
 * flags, and asks before leaving. Retint reads both flags afresh after each flip and each toggle
 * of the panel, so the icons follow the player's data and no copy is kept here.
 */
#include "play/picture/scene_menu.h"

#include "core/audio/audio_manager.h"
#include "front/windows/message_box.h"
#include "play/curtain/cloud_fader.h"
#include "play/match/matchmaking.h"

namespace HO {

void SceneMenu::Start(const Node& overlay) {
    menu = overlay.Child("menu");
    menu->Hide();
    OnPress(overlay.Get<Button>("settings"), [this] {
        menu->SetShown(!menu->IsShown());
        Retint();
    });
    // Each name must match a button under the menu that also carries an image, since Retint looks
    // up the same names.
    for (const auto& [name, flip] : {std::pair{"sound", &Player::FlipSfx}, std::pair{"music", &Player::FlipMusic}}) {
        menu->Get<Button>(name).onClick.Add([this, flip = flip] {
            std::invoke(flip, *Player::player);
            Retint();
        });
    }
    menu->Get<Button>("quit").onClick.Add([this] { AskToQuit(); });
}

void SceneMenu::Retint() const {
    constexpr Color kOff{0.5F, 0.5F, 0.5F, 0.5F};
    menu->Get<Image>("sound").color = Player::player->sfx ? kWhite : kOff;
    menu->Get<Image>("music").color = Player::player->music ? kWhite : kOff;
}

void SceneMenu::AskToQuit() const {
    MessageBox& box = *MessageBox::wnd;
    // Both answers to the match question run this, because the cup is put up for that question and
    // would otherwise stay in the shared box.
    const auto close = [this, &box] {
        Hide();
        box.cup->Hide();
    };
    // A picture that the older chooser opened has no match to lose.
    if (!Matchmaking::RunningRound()) {
        box.Show(
            "quitlevel", true,
            [] {
                CloudFader::FadeInOut(
                    true, [] { World::Current().LoadScene("game"); }, true);
            },
            close);
        return;
    }
    box.cup->Show();
    box.points->SetNumber(Matchmaking::instance->gamePlayers.front()->score);
    box.Show(
        "quitconfirm", true,
        [close] {
            close();
            Matchmaking::instance->FailSilent(true);
        },
        close);
}

}  // namespace HO
