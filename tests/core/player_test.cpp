/*
 * Checks what the player object keeps: the records of levels, the language and the sound switches.
 * Launch starts the game again on the same data, so whatever is still there afterwards was stored.
 */
#include "core/player/player_data.h"
#include "support/game_test.h"

namespace {

using PlayerTest = GameTest;

TEST_F(PlayerTest, LevelRecordsDecideTheModeAndSurviveOnlyAsAProfile) {
    Launch();
    Player& player = *Player::player;
    EXPECT_EQ(player.NewLevel("1_2"), nullptr);
    // The best result counts, not the latest: 1, 3, 2, 2 leaves 3 stars.
    for (const int stars : {1, 3, 2, 2}) player.LevelComplete("1_2", stars, 60, 0, 12);
    EXPECT_EQ(player.NewLevel("1_2"), &player.levels.back());
    EXPECT_EQ(player.playmode, kSilhouettes);

    const PlayerData profile = PlayerData::From(player);
    Launch();
    // A level without a record answers -1. The relaunch forgot it, and only the profile taken
    // before brings it back.
    EXPECT_EQ(Player::player->GetLevelStars("1_2"), -1);
    profile.ApplyTo(*Player::player);
    EXPECT_EQ(Player::player->GetLevelStars("1_2"), 3);
}

TEST_F(PlayerTest, TheLanguageFollowsTheSystemUntilOneIsStored) {
    Launch();
    platform::Machine machine({}, folder.Path());
    World::Current().Provide<Application>(machine);
    // Dutch is not picked up from the system, nl_NL gives "en", yet a stored "nl" is respected
    // further down.
    for (const auto& [locale, lang] :
         {std::pair{"zh_TW.UTF-8", "ch"}, {"ja_JP", "jp"}, {"nl_NL", "en"}, {"de_AT@euro", "de"}}) {
        setenv("LC_ALL", locale, 1);
        Player::player->Defaults();
        EXPECT_EQ(Player::player->lang, lang);
    }
    unsetenv("LC_ALL");
    driver->SetPreference("lang", "nl");
    Launch();
    EXPECT_EQ(Player::player->lang, "nl");
}

TEST_F(PlayerTest, ASoundSwitchIsKeptTheMomentItIsTapped) {
    // Neither switch asks for a save, and the game is ended a second later without one.
    const auto musicAndSoundAfterAKill = [this] {
        Wait(1);
        Launch();
        return std::pair{Player::player->music, Player::player->sfx};
    };
    OpenMap();
    StartMatch(0);
    Tap("settings");
    Tap("menu/music");
    Tap("menu/sound");
    EXPECT_EQ(musicAndSoundAfterAKill(), std::pair(false, false));

    // The second round uses the switch on the map, not the one in a match; only music is tapped,
    // so sound has to stay off.
    WaitForCurtain();
    Tap("settings");
    Tap("music");
    Tap("close");
    EXPECT_EQ(musicAndSoundAfterAKill(), std::pair(true, false));
}

}  // namespace
