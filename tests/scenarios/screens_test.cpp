// Walks through every screen in every language. Set EMBERQUAY_SHOTS to a folder to look at them.
#include "front/chooser/hint_shop.h"
#include "front/chooser/info_windows.h"
#include "front/chooser/new_game.h"
#include "front/chooser/pause.h"
#include "play/classic/difficulty.h"
#include "play/classic/win.h"
#include "services/promo/other_game.h"
#include "services/promo/promo_videos.h"
#include "support/game_test.h"

using namespace testing;

namespace {

// Each test brings up screens one after another and hands them to See, which checks the texts then
// shown. One parameter gives both the language and the screen size.
class Screens : public GameTest, public WithParamInterface<std::tuple<const char*, Vec2>> {
protected:
    Screens() {
        // The size has to be in the options before OpenMap starts the game; the language is set
        // once the game runs.
        options.screen = std::get<Vec2>(GetParam());
        OpenMap(16);
        driver->SetPreference("lang", std::get<const char*>(GetParam()));
    }

    // No text is cut short or is a bare key, and no button lies off the screen.
    void See(const std::string& screen, double wait = 1.2) {
        Wait(wait);
        for (Text* text : playtest::ShownTexts()) {
            // A player's name may be too long for its place, so it alone may be cut.
            EXPECT_FALSE(text->Layout().cut && text->text != CloudVariables::Name.Get())
                << screen << ": " << text->text;
            // A text counts as a bare key if the language has it as a key with a different
            // translation; words that translate to themselves pass.
            EXPECT_FALSE(Data::lang().ContainsKey(text->text) && Localize(text->text) != text->text &&
                         text->text != "options")
                << screen << ": " << text->text;
            const Rect box = text->GetNode().WorldBounds();
            // Texts in scrolling lists, and those inside Matchmaking, may reach past the edge of
            // the screen.
            const bool scrolls = text->GetNode().Enclosing<ScrollView>() || text->GetNode().Enclosing<Matchmaking>();
            EXPECT_TRUE(scrolls || box.Intersect({{}, Screen()}) == box) << screen << ": " << text->text;
        }
        if (const char* shots = std::getenv("EMBERQUAY_SHOTS")) {
            // The running number keeps the shots in the order of the walk, such as 01 for
            // level-up, 02 for week-result and 03 for ok.
            driver->Shot(
                fmt::format("{}/{}-{}-{:02}-{}.png", shots, Player::player->lang, Screen().x, ++seen_, screen));
        }
    }

    // An empty leave keeps the new window open for the next step.
    void Visit(const std::string& button, const std::string& leave) {
        Tap(button);
        See(button);
        if (!leave.empty()) Tap(leave);
    }

private:
    int seen_ = 0;
};

TEST_P(Screens, OfTheMap) {
    driver->SetCloud("Name", "Пётр 山田 محمد " + std::string(300, 'W'));
    driver->SetCloud("Collections", "16,9,0,3,25,1,2,3,4,5,");
    driver->SetCloud("PrevTrophies", 3400);
    driver->SetPreference("NewLvl", 1);
    driver->SetPreference("TournamentFinished", 1);
    // Loading the map with the values set above brings up the level-up window and then the week's
    // result.
    driver->Load("game");
    See("level-up", 3.2);
    Tap("ok");
    See("week-result", 3);
    Visit("ok", "close");
    See("map");
    Visit("leaderboard", "close");
    Visit("collections", "close");
    Visit("profile", "close");
    Visit("settings", "close");
    Visit("watchad", "");
    Visit("ok", "leave");
    Visit("addMoney", "");
    Visit("moreOffers", "");
    Visit("iapButton", "cancel");
    Back();
    // With a loss stamped at the present moment, play opens a window instead of a match.
    Prefs().SetTime("looseTime", Matchmaking::currentTime());
    Visit("play", "closeButton");
    driver->SetPreference("day", "3");
    for (const char* day : {"collected1", "collected2"}) driver->SetPreference(day, 1);
    driver->MoveClock(kDay);
    See("daily-bonus");
}

TEST_P(Screens, OfAMatch) {
    driver->StartMatch(42);
    See("intro", 6);
    WaitForCurtain();
    FindOne();
    See("names", 2);
    Visit("notimer", "notimer");
    // The zoom has just been paid for, so the coins no longer cover a hint.
    Tap("panel/hint");
    See("short-of-coins");
    Back();
    Misclick(4);
    See("lock");
    Wait(5);
    Tap("settings");
    Visit("quit", "cancel");
    WinRound();
    See("elimination", 5.5);
    WaitForCurtain();
    See("silhouettes");
    WinRound();
    WaitForCurtain();
    See("shuffled");
    WinRound();
    See("victory", 5);
    StartMatch(0);
    // The finds go round the opponents, indexes 1, 2, 3, 1 and so on, 12 each, while index 0, the
    // test's own player, gets none.
    for (int find = 0; find < 36; ++find)
        Matchmaking::instance->AIMove(*Matchmaking::instance->gamePlayers.at(size_t(1 + find % 3)), 1);
    See("defeat", 1.8);
}

TEST_P(Screens, OfTheOlderChooser) {
    Player& player = *Player::player;
    player.levelsPlayCount = 1;
    player.curCityVol = player.curCityLvl = 2;
    player.LevelComplete("1_2", 2, 75, 3, 13);
    driver->Load("map");
    See("attendance");
    Tap("ok");
    See("countries", 2);
    Tap("content/usa");
    See("levels");
    OurGames::instance->Show();
    See("banner", 3);
    // Windows with an empty last field are not closed by a tap. The entry for other-game sets the
    // play count before it opens the window.
    const std::tuple<const char*, engine::Action, const char*> windows[] = {
        {"help", [] { Help::wnd->Show(); }, "ok"},
        {"did-you-know", [] { DidYouKnow::wnd->Show(Localize("scene_ho2_desc")); }, "ok"},
        {"new-game", [] { NewGame::wnd->Show(true, nullptr); }, "msgboxno"},
        {"pause", [] { Pause::wnd->Show(); }, "continue"},
        {"hint-shop", [] { HintShop::wnd->Show(); }, "close"},
        {"difficulty", [] { HO::Difficulty::wnd->Show(nullptr, 1); }, "close"},
        {"win", [] { Win::wnd->Show(1200, 60, 12, 0); }, ""},
        {"other-game", [&] { player.levelsPlayCount = 6, OtherGame::wnd->Show([] {}); }, "close"},
        {"cross-promo", [] { CrossPromo::instance->Show(); }, ""}};
    for (const auto& [name, open, leave] : windows) {
        open();
        See(name);
        if (*leave) Tap(leave);
        Wait(0.3);
    }
}

// Languages and sizes are paired, which gives four runs rather than sixteen and covers three
// shapes of screen: 16:9, 4:3 and 21:9.
INSTANTIATE_TEST_SUITE_P(Languages, Screens,
                         Values(std::tuple{"en", Vec2{1920, 1080}}, std::tuple{"de", Vec2{1440, 1080}},
                                std::tuple{"fr", Vec2{1280, 720}}, std::tuple{"nl", Vec2{2520, 1080}}));

}  // namespace
