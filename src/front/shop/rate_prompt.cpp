/*
 * Asks for a rating through the shared message box.
 */
#include "front/shop/rate_prompt.h"

#include "core/build_settings.h"
#include "core/player/player.h"
#include "front/windows/message_box.h"

void RatePrompt::Ask() {
    MessageBox::wnd->Show(
        "rategame5stars", [] { Use<Application>().OpenUrl(Use<BuildSettings>().storePage); }, "yes", "no", true);
}

void RatePrompt::AskAfterLevel() {
    Player& player = *Player::player;
    // The count is tested first, so that a call made too early does not insert "review" and use up
    // the request.
    if (player.levelsPlayCount < 2 || !player.settings.insert("review").second) return;
    player.needSave = true;
    Ask();
}
