/*
 * Moves the clock by days or weeks and checks what the game then pays: the daily chest, the weekly
 * tournament's prize and the reward for a new level. Several can fall due at once, and their
 * windows must come one after another, the chest before the week's winners. A new game holds 25
 * coins, from which the expected sums are counted. Some tests plant preferences and launch again,
 * to begin with a reward already due.
 */
#include "play/tournament/tournament.h"
#include "support/game_test.h"

using namespace testing;

namespace {

using V = CloudVariables;

class RewardsTest : public GameTest {
protected:
    // Moves the clock on a day and taps the chest that is then ready; returns its coins.
    int TapNextChest() {
        driver->MoveClock(kDay);
        Wait(0.1);
        // The coins are paid at the tap itself, so the difference can be taken without waiting for
        // the chest's animation.
        const int before = Coins();
        Tap("content/open");
        return Coins() - before;
    }
};

TEST_F(RewardsTest, TheWeeksEndPaysByPlaceEvenAcrossAnExit) {
    OpenMap();
    driver->SetCloud("Trophies", 9000);
    driver->MoveClock(7 * kDay);
    // Just long enough for the week's end to be recorded. The exit then falls between that and the
    // payment.
    Wait(0.05);
    ASSERT_EQ(Prefs().GetInt("TournamentFinished"), 1);
    Launch();
    // The new week starts from nothing, while the old score is kept apart for the winners' window,
    // which still shows 9000.
    EXPECT_EQ(V::Trophies.Get(), 0);
    WaitForCurtain();
    Tap("content/open");  // the chest that fell due meanwhile comes first
    WaitForButton("ok");
    EXPECT_THAT(Texts(), IsSupersetOf({"Congratulations! Your place in weekly tournament: 1", "Tournament is finished!",
                                       "9000"}));
    Wait(10);
    // 25 at the start, 5 from the chest and 500 for the first place.
    EXPECT_EQ(Coins(), 530);
}

TEST_F(RewardsTest, AWeekWithoutPointsPaysNothing) {
    OpenMap();
    driver->MoveClock(7 * kDay);
    Wait(0.1);
    Tap("content/open");  // the chest that fell due meanwhile comes first
    WaitForButton("ok");
    EXPECT_THAT(Texts(), Contains(HasSubstr("didn't win")).Times(2));  // the message, and the winners' window behind it
    EXPECT_EQ(Coins(), 30);
}

TEST(Prizes, FallWithThePlace) {
    // The pairs stand on both sides of each step: 3 and 4, 10 and 11, 100 and 101. From 101 on
    // there is no prize.
    const std::pair<int, int> cases[] = {{1, 500},  {2, 300}, {3, 200},  {4, 100},
                                         {10, 100}, {11, 50}, {100, 50}, {101, 0}};
    for (const auto& [place, coins] : cases) EXPECT_EQ(Tournament::GetReward(place), coins);
}

TEST_F(RewardsTest, TheBoardCatchesUpAfterAnAbsenceButWaitsForThePlayer) {
    OpenMap();
    const DateTime last = Prefs().GetTime("lastUpdateLeaderboard").value();
    driver->MoveClock(3 * kDay);
    Wait(10);
    // Exactly 72 hours, although ten more seconds have passed: the stamp moves on in whole steps
    // and doesn't jump to the present.
    EXPECT_EQ(Prefs().GetTime("lastUpdateLeaderboard"), last + 72h);
    const Standings standings = Matchmaking::GetListOfAllPlayers(false);
    EXPECT_TRUE(std::ranges::is_sorted(standings, std::greater(), &TournamentPlayer::score));
    EXPECT_LT(standings.front().score, 300 + 72);
    // The first 140 rows hold 300 points or more, which puts a player without points at place 141.
    EXPECT_GE(standings[139].score, 300);

    TapNextChest();
    Wait(1);
    Tap("leaderboard");
    Wait(3);
    // The player's row stands just below the hundredth, with its true place.
    EXPECT_THAT(Texts(), AllOf(IsSupersetOf({"100", "141", "-"}), Not(Contains("101"))));
    // The chest took a fourth day, so a little under three of the week's seven are left.
    EXPECT_THAT(Texts(), Contains(MatchesRegex("[23]d [0-9]{2}h [0-9]{2}m")));
}

TEST_F(RewardsTest, AfterNineDaysAwayTheNewWeekStartsWithoutLastWeeksGrowth) {
    for (const bool running : {false, true}) {
        OpenMap();
        if (running) {
            driver->MoveClock(9 * kDay);
        } else {
            Quit();
            // With no game running there is no frame to carry the time, so the clock itself is
            // moved.
            clock.Advance(9 * 24h);
            Launch();
        }
        Wait(25);
        // The update time equals the week's start, so the board has grown by nothing from before
        // it. With the old growth the best score would be in the hundreds, as after three days
        // above.
        EXPECT_EQ(Prefs().GetTime("lastUpdateLeaderboard"), Prefs().GetTime("tournamentStartTime")) << running;
        EXPECT_LT(Matchmaking::GetListOfAllPlayers(false).front().score, 100) << running;
    }
}

TEST_F(RewardsTest, ALevelUpIsPaidOnceAndTheWeeksResultWaitsForIt) {
    OpenMap();
    // Together these leave a new level and a finished week both due at the next start.
    driver->SetPreference("NewLvl", 3);
    driver->SetPreference("TournamentFinished", 1);
    driver->SetPreference("ShowLeaderboard", 1);
    driver->SetCloud("PrevTrophies", 9000);
    Launch();
    Wait(10);
    EXPECT_THAT(Texts(), IsSupersetOf({"Your reward:", "30"}));
    EXPECT_EQ(Coins(), 55);
    EXPECT_EQ(V::Lvl.Get(), 4);
    Tap("ok");
    WaitForButton("ok");
    EXPECT_FALSE(Shows("New level") || Shows("Weekly tournament"));
    Wait(2);
    EXPECT_TRUE(Shows("Weekly tournament"));
    Launch();
    Wait(5);
    // The 55 from before plus 500 for the week. The 30 for the level isn't paid a second time.
    EXPECT_EQ(Coins(), 555);
}

TEST_F(RewardsTest, TheCalendarRunsTwentyDaysAndStartsOver) {
    OpenMap();
    // Puts the tournament's start 1000 hours ahead. The 22 days below take 528, so no winners'
    // window comes between the chests.
    driver->SetPreference("tournamentStartTime", std::to_string((clock.UtcNow() + 1000h).ToStamp()));
    Launch();
    Wait(3);
    std::vector<int> paid;
    for (int day = 0; day < 22; ++day) {
        paid.push_back(TapNextChest());
        Wait(0.6);
        EXPECT_TRUE(CanTap("play"));
    }
    // The twentieth chest pays 100, and the last two days pay 5 and 5 again, like the first two.
    EXPECT_THAT(paid, ElementsAre(5, 5, 10, 10, 20, 10, 10, 15, 15, 30, 15, 15, 20, 20, 40, 20, 25, 25, 30, 100, 5, 5));
    // The new round has reached its second day, so the mark for the third must be gone from the
    // first round.
    EXPECT_FALSE(Prefs().Has("collected3"));
}

TEST_F(RewardsTest, AChestIsPaidAtTheTapAndComesBackUntilThen) {
    OpenMap();
    driver->MoveClock(kDay);
    Wait(0.1);
    Tap("close");
    Tap("10");
    EXPECT_TRUE(Shows("Daily bonus"));
    EXPECT_EQ(Coins(), 25);

    Tap("content/open");
    // Leaving right after the tap must not lose the coins.
    Launch();
    WaitForCurtain();
    EXPECT_EQ(Coins(), 30);
    EXPECT_EQ(Prefs().GetString("day"), "2");
    EXPECT_TRUE(CanTap("play"));

    // Valid days run from 1 to 20. One above, one below and one that isn't a number all count as
    // day 1: the chest pays 5 and day 2 is stored.
    for (const char* damaged : {"21", "0", "x"}) {
        driver->SetPreference("day", damaged);
        EXPECT_EQ(TapNextChest(), 5);
        EXPECT_EQ(Prefs().GetString("day"), "2");
        Wait(0.6);
    }
}

TEST_F(RewardsTest, TheCalendarAndTheWeeksWinnersTakeTurns) {
    OpenMap();
    const auto bothShow = [] { return Shows("Daily bonus") && Shows("Tournament is finished!"); };
    const auto waitAndWatch = [&](double seconds) {
        // Looks after every single frame, so that even an overlap of one frame fails.
        for (; seconds > 0; seconds -= playtest::Driver::kFrame) {
            Wait(playtest::Driver::kFrame);
            ASSERT_FALSE(bothShow());
        }
    };
    driver->MoveClock(7 * kDay);  // the week ends, and a chest is due
    waitAndWatch(6);
    EXPECT_TRUE(Shows("Daily bonus"));
    Tap("content/open");
    waitAndWatch(3);
    EXPECT_TRUE(Shows("Tournament is finished!"));
    Tap("ok");

    // A chest that falls due while the winners show waits for them to close.
    driver->MoveClock(kDay);
    waitAndWatch(3);
    EXPECT_FALSE(Shows("Daily bonus"));
    Tap("close");
    Wait(0.1);
    EXPECT_TRUE(Shows("Daily bonus"));
}

TEST_F(RewardsTest, ShelvesOpenWithTheirCountryAndShowWhatIsMissing) {
    OpenMap(14);
    // The first shelf holds more than its 16 and shows a checkmark in place of 21/16. The second
    // is short and shows 4/17. The sixth belongs to a country that opens with level 15, so its
    // 7/16 is hidden at 14.
    driver->SetCloud("Collections", "21,4,0,0,0,7,");
    for (const int level : {14, 15}) {
        driver->SetCloud("Level", level);
        driver->Load("game");
        WaitForCurtain();
        Tap("collections");
        EXPECT_TRUE(playtest::PointOf("usa1/checkmark") && Shows("4/17"));
        EXPECT_FALSE(Shows("21/16"));
        EXPECT_EQ(Shows("7/16"), level == 15);
    }
}

TEST_F(RewardsTest, OnlyTheCheatNameGetsCoinsFromThePodium) {
    // Without the setting, or with another name in it, the tap on the player's own figure pays
    // nothing. With the matching name it pays 100.
    for (const auto& [settings, coins] :
         {std::pair{"{}", 25}, {R"({"cheatName": "Eve"})", 25}, {R"({"cheatName": "Ada"})", 125}}) {
        WriteSettings(settings);
        OpenMap();
        Tap("leaderboard");
        Tap("previous");
        Tap("panel/player");
        EXPECT_EQ(Coins(), coins);
    }
}

}  // namespace
