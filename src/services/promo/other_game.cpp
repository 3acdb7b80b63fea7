/*
 * Decides whether the pop-up for another game is due and, if so, counts the showing, wires the
 * buttons and opens the window. The showings are counted per game in the preferences, and
 * following the link uses up all that remain.
 */
#include "services/promo/other_game.h"

#include "core/build_settings.h"
#include "core/player/player.h"
#include "core/ui/kit.h"

namespace {

constexpr int kMostShowings = 3;

std::string ShownKey(int game) {
    return "CrossGameShown" + std::to_string(game);
}

bool IsDue(int game) {
    const Player& player = *Player::player;
    const RemoteSettings& remote = Use<RemoteSettings>();
    // The lower bound rules out 0 and 3, so the counts that qualify are 6, 9, 12 and so on.
    return player.levelsPlayCount >= 4 && player.levelsPlayCount % 3 == 0 &&
           Prefs().GetInt(ShownKey(game)) < kMostShowings &&
           (player.payingUser || !remote.GetBool("ShowCrossToPayingUsers")) && !remote.GetBool("DisableCrossPromo");
}

}  // namespace

void OtherGame::Show(const Action& evClose) {
    const int game = Use<RemoteSettings>().GetInt("CrossGameID", kDuskmere);
    if (!IsDue(game)) {
        evClose();
        return;
    }
    Prefs().Increase(ShownKey(game));
    const Action leave = [this, evClose] {
        OK();
        evClose();
    };
    const Action follow = [game, leave] {
        OpenGame(game);
        leave();
    };
    // Set replaces the handler of an earlier Show, so an old evClose does not run again.
    close->onClick.Set(leave);
    play->onClick.Set(follow);
    for (int id = 0; const Handle<Button>& poster : posters) {
        poster->SetShown(id++ == game);
        poster->onClick.Set(follow);
    }
    Open();
    Dim();
}

void OtherGame::OpenGame(int gameID) {
    // Raises the count to the limit, so IsDue turns this game down from now on.
    Prefs().Set(ShownKey(gameID), kMostShowings);
    const BuildSettings& links = Use<BuildSettings>();
    Use<Application>().OpenUrl(gameID == kTessara ? links.tessaraPage : links.duskmerePage);
}

void OtherGame::Build() {
    using namespace ui;
    Node& root = Modal("otherGame", kProfile);
    OtherGame& window = root.Add<OtherGame>();
    Node& panel = Panel(root, {0, -24, 1120, 860}, "othergame");
    window.close = CloseButton(panel);
    // The order must follow the Game enum, as Show picks the poster by its index.
    window.posters = {ArtButton(panel, "game1", "promo/duskmere", {0, 66}),
                      ArtButton(panel, "game2", "promo/tessara", {0, 66})};
    window.play = TextButton(panel, "play", "play", {0, -312, 420, 120});
}
