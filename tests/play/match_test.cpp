/*
 * Plays whole matches through the driver and checks scores, eliminations, rewards, lock-outs and
 * how the opponents behave. A match has up to three rounds in one scene, and after each the lowest
 * participant leaves. Tests reach a state either by real taps and waiting or by calling
 * Matchmaking's moves directly, which skips the opponents' own timing. Participant 0 is the
 * player, and the others are opponents. Waits are in seconds of game time, and many are chosen to
 * fall just before or just after a limit.
 */
#include "play/picture/ho_interface.h"
#include "play/picture/side_panel.h"
#include "support/game_test.h"

using namespace testing;

namespace {

class MatchTest : public GameTest {
protected:
    // Valid only while a Matchmaking exists, so a match has to be started first.
    static Matchmaking& Match() { return *Matchmaking::instance; }
    // An index past the end throws. Once somebody has left, the list is shorter: 4, 3 and 2 in the
    // three rounds.
    static GameBot& Participant(size_t index) { return *Match().gamePlayers.at(index); }

    // The side panel's frames, from the top down.
    static std::vector<const GameBotFrame*> SidePanel() {
        std::vector<const GameBotFrame*> frames;
        for (Node* root : World::Current().Roots()) {
            for (GameBotFrame* frame : root->All<GameBotFrame>()) {
                if (frame->GetNode().IsShown()) frames.push_back(frame);
            }
        }
        // The y axis points up, so the greatest y is the topmost frame.
        std::ranges::sort(frames, std::greater(),
                          [](const GameBotFrame* frame) { return frame->GetNode().position.y; });
        return frames;
    }

    // Needs a player who has not scored: at 0 against 1 the player is the only lowest, and no tie
    // can help.
    void LoseMatch() {
        // With a point each they are all ahead of an idle player when the first round ends.
        for (size_t i = 1; i < Match().gamePlayers.size(); ++i) Match().AIMove(Participant(i), 1);
        WaitUntil([] { return !Matchmaking::RunningRound(); }, 400);
        Wait(0.6);
    }
};

TEST_F(MatchTest, AWonMatchPassesThroughThreeModesAndAdvancesTheLevel) {
    OpenMap();
    Tap("play");
    Wait(3);
    EXPECT_THAT(Texts(), IsSupersetOf({"USA, San Francisco", "Round 1", "Find all the items from the list."}));
    for (int round = 0; round < 3; ++round) {
        WaitForCurtain();
        EXPECT_EQ(Scene(), "usa2");
        EXPECT_EQ(Player::player->playmode, round);
        EXPECT_EQ(Match().gamePlayers.size(), 4 - round);
        // The count carries on across rounds: 6, 12, 18 with six items in each.
        EXPECT_EQ(Prefs().GetInt("Startusa2"), 6 * (round + 1));
        // Noted as soon as a round runs and removed by the victory, so a match broken off in
        // between leaves the lock-out behind.
        EXPECT_TRUE(Prefs().Has("looseTime"));
        WinRound();
    }
    WaitForButton("victoryContinue");
    // Five quick finds of 2 and a finishing one of 20, three times.
    EXPECT_EQ(CloudVariables::Trophies.Get(), 90);
    EXPECT_EQ(CloudVariables::Exp.Get(), 90);
    EXPECT_EQ(CloudVariables::Level.Get(), 1);
    EXPECT_FALSE(Prefs().Has("looseTime"));

    Tap("victoryContinue");
    WaitForCurtain();
    EXPECT_EQ(Scene(), "usa6");
    EXPECT_EQ(Player::player->items.size(), 7);
    EXPECT_THAT(Events(), ElementsAre("game_start", "level_start", "level_complete", "level_start"));
}

TEST_F(MatchTest, TheRoundIntroIsOffTheScreenBeforeItIsHidden) {
    const auto onScreen = [](const Node& window) {
        bool seen = false;
        // A window's parts can reach beyond it, so it counts as seen while any node in it overlaps
        // the screen.
        window.Visit([&](const Node& node) { seen |= !node.WorldBounds().Intersect({{}, Screen()}).Empty(); });
        return seen;
    };
    for (const Vec2 screen : {Vec2{1920, 1080}, {1440, 1080}}) {
        options.screen = screen;
        OpenMap();
        driver->StartMatch(0);
        const Node& intro = Root("matchmaking");
        const Node &location = intro.Child("locationWindow"), &description = intro.Child("panel");
        WaitUntil([&] { return description.IsShown(); });
        // Taken before each step, so after the loop it tells of the last frame in which the panel
        // was still shown. It starts as true so that a loop that never ran fails the test.
        bool lastSeen = true;
        while (description.IsShown()) {
            lastSeen = onScreen(location) || onScreen(description);
            driver->Wait(playtest::Driver::kFrame);
        }
        EXPECT_FALSE(lastSeen) << screen.x;
    }
}

TEST_F(MatchTest, AReplayListsTwelveLeavesTheLevelAndTimesOutToTheMap) {
    OpenMap(5);
    Tap("level4/pivot/unlocked");
    WaitForCurtain();
    EXPECT_EQ(Scene(), "usa1");
    EXPECT_EQ(Player::player->items.size(), 12);
    WinMatch();
    // Left alone, the victory window returns to the map between 23 and 24.2 seconds after the win.
    Wait(23);
    EXPECT_EQ(Scene(), "usa1");
    Wait(1.2);
    EXPECT_EQ(Scene(), "game");
    // Level 4 was already behind a player at 5, so winning it again moves nothing on.
    EXPECT_EQ(CloudVariables::Level.Get(), 5);
    EXPECT_EQ(Match().MatchmakeLevel, 4);
}

TEST_F(MatchTest, OpponentsBeatAPlayerWhoStopsSearching) {
    OpenMap();
    Tap("play");
    WaitForCurtain();
    // Those that only catch up stay level with an idle player, and a tie never removes the player. So it takes
    // all three rounds.
    WaitUntil([] { return !Matchmaking::RunningRound(); }, 900);
    WaitForButton("looseContinue");
    EXPECT_TRUE(Shows("You lost"));
    EXPECT_EQ(CloudVariables::Level.Get(), 0);
    EXPECT_EQ(CloudVariables::Trophies.Get(), 0);
    Tap("looseClose");
    WaitForCurtain();
    EXPECT_EQ(Scene(), "game");
    EXPECT_TRUE(Shows("00:09"));
    EXPECT_THAT(Events(), Contains("level_fail"));
}

TEST_F(MatchTest, AReplayAfterADefeatCostsThirtyCoinsOnce) {
    OpenMap();
    StartMatch(0);
    LoseMatch();
    EXPECT_EQ(Match().gamePlayers.size(), 4);
    // Without enough coins the button leads to the coin window instead of a new match.
    Tap("looseContinue");
    EXPECT_TRUE(Shows("Coins"));
    Back();
    driver->SetCloud("Coins", 65);
    // The point is looked up once, because after the first tap the button may be gone. Two taps in
    // a row must cost 30 only once: 65 becomes 35, not 5.
    const Vec2 button = playtest::PointOf("looseContinue").value();
    driver->Tap(button);
    driver->Tap(button);
    WaitForCurtain();
    EXPECT_EQ(Coins(), 35);
    EXPECT_EQ(Scene(), "usa2");
}

TEST_F(MatchTest, TheLowestScoreLeavesAndATieSparesThePlayer) {
    // The scores before the last finds, and the index of the one who has to leave. Participant 1
    // finishes with 30, so the others decide: in 1, 30, 1, 5 the player ties with 2, and 2 leaves;
    // in 3, 30, 2, 2 the later of the tied opponents leaves; in 1, 30, 2, 2 the player is alone at
    // the bottom and goes.
    const std::pair<std::array<int, 4>, size_t> cases[] = {
        {{0, 0, 0, 0}, 3}, {{1, 0, 1, 5}, 2}, {{3, 0, 2, 2}, 3}, {{1, 0, 2, 2}, 0}};
    OpenMap();
    for (const auto& [scores, leaver] : cases) {
        StartMatch(0);
        for (size_t i = 0; i < scores.size(); ++i) Participant(i).score = scores[i];
        // Five finds of 2 and the finishing one of 20 make 30 and end the round.
        for (int find = 0; find < 6; ++find) Match().AIMove(Participant(1), 2);
        EXPECT_EQ(Participant(1).score, 30);
        for (size_t i = 0; i < scores.size(); ++i) EXPECT_EQ(Participant(i).loose, i == leaver);
    }
}

TEST_F(MatchTest, MisclicksLockTwiceAndThenForfeit) {
    OpenMap();
    StartMatch(0);
    // Four misses in a row open the window. A find, or a pause of ten seconds, starts the count
    // again, so these nine misses do nothing.
    Misclick(3);
    FindOne();
    Misclick(3);
    Wait(10.1);
    Misclick(3);
    EXPECT_FALSE(HO::HOInterface::IsVisibleWrongWindow());
    Misclick(1);
    EXPECT_THAT(Texts(), IsSupersetOf({"00:05", "Warnings remaining: 1"}));
    // Misses during the five-second lock are not counted; otherwise these eight would use up the
    // last warning.
    Misclick(8);
    Wait(5.6);
    Misclick(4);
    EXPECT_TRUE(Shows("Warnings remaining: 0"));
    Wait(5.6);
    // With no warning left, four more misses end the match and lead to the map.
    Misclick(4);
    WaitForCurtain();
    EXPECT_EQ(Scene(), "game");
    EXPECT_TRUE(Shows("00:09"));
}

TEST_F(MatchTest, QuittingAsksFirstAndStartsTheLockOut) {
    OpenMap();
    StartMatch(0);
    // The second turn finds the round open again, which proves that "cancel" left the match as it
    // was.
    for (const char* answer : {"cancel", "ok"}) {
        EXPECT_TRUE(Match().IsRoundOpen());
        Tap("settings");
        Tap("quit");
        Tap(answer);
    }
    WaitForCurtain();
    Tap("play");
    // The lock-out shows as an offer to pay in place of a new match.
    EXPECT_TRUE(CanTap("payButton"));
}

TEST_F(MatchTest, TenMinutesAwayAbandonTheMatchWithoutALockOut) {
    OpenMap();
    StartMatch(0);
    // Absences do not add up: nine minutes twice are 18 and the match goes on, while ten at once
    // end it. The scene is checked at the start of a turn, so it vouches for the turn before.
    for (const double minutes : {9, 9, 10}) {
        EXPECT_EQ(Scene(), "usa2");
        driver->SetInBackground(true);
        driver->MoveClock(minutes * kMinute);
        driver->SetInBackground(false);
        Wait(4);
    }
    EXPECT_EQ(Scene(), "game");
    EXPECT_FALSE(Prefs().Has("looseTime"));
}

TEST_F(MatchTest, AMatchIsAbandonedOnlyOnce) {
    OpenMap();
    StartMatch(0);
    Tap("settings");
    Tap("quit");
    driver->SetInBackground(true);
    driver->MoveClock(11 * kMinute);
    driver->SetInBackground(false);
    // Long enough for the return to abandon the match, short enough for the quit question to be
    // still there.
    Wait(3.2);
    Tap("ok");  // still up, above the curtain
    WaitForCurtain();
    // Confirming the question now must neither start the lock-out nor report a second quit.
    EXPECT_FALSE(Prefs().Has("looseTime"));
    EXPECT_THAT(Events(), Contains("level_quit").Times(1));
}

TEST_F(MatchTest, NothingIsBookedOnceTheRoundHasEndedOrTheMatchIsAbandoned) {
    OpenMap();
    for (const bool abandon : {false, true}) {
        StartMatch(0);
        if (abandon) Match().FailSilent(false);
        // Six finds end the round, so the last three come too late and must not count for the next
        // one. After an abandoned match none of the nine may end a round.
        for (int find = 0; find < 9; ++find) Match().AIMove(Participant(1), 1);
        // The curtain would swallow real taps from here on.
        CloudFader::instance->SetShown(false);
        const int roundId = Match().roundId;
        FindOne();
        Misclick(4);
        Match().PlayerMove(2);
        // A finished round has moved the id on to 1, an abandoned match leaves it at 0, and the
        // late moves change neither.
        EXPECT_EQ(Match().roundId, abandon ? 0 : 1);
        EXPECT_EQ(Match().roundId, roundId);
        EXPECT_THAT(Participant(0).round, Each(0));
        EXPECT_EQ(Participant(1).round[1], 0);
        EXPECT_FALSE(HO::HOInterface::IsVisibleWrongWindow());
    }
    EXPECT_EQ(CloudVariables::Exp.Get(), 0);
}

TEST_F(MatchTest, AnIndexThatNamesNoLevelLeadsBackToTheMap) {
    OpenMap();
    StartMatch(105);
    EXPECT_TRUE(CanTap("play"));
}

TEST_F(MatchTest, ExperienceLevelsKeepComingWhenMatchesFollowEachOther) {
    OpenMap();
    StartMatch(0);
    for (int match = 0; match < 5; ++match) {
        WinMatch();
        // Four wins lead straight into the next match. Only the last one goes back to the map,
        // where the window for the new levels has to appear.
        Tap(match < 4 ? "victoryContinue" : "victoryClose");
    }
    EXPECT_EQ(CloudVariables::Exp.Get(), 510);
    WaitForButton("ok");
    EXPECT_EQ(CloudVariables::Lvl.Get(), 3);
    EXPECT_EQ(Coins(), 45);
}

TEST_F(MatchTest, TheThirdWinAsksForARatingOnce) {
    // Two levels are done, so the next win is the third.
    OpenMap(2);
    driver->SetPreference("review", 0);
    StartMatch(2);
    WinMatch();
    Tap("ok");
    EXPECT_THAT(log.text, HasSubstr("Link: https://example.com/apps/emberquay"));
    Tap("victoryContinue");
    WinMatch();
    EXPECT_FALSE(Shows("5 stars"));
}

TEST_F(MatchTest, ASceneLoadThatTakesAnOpenMessageGivesTheBackKeyBack) {
    OpenMap();
    Tap("play");
    // The round intro is up and the next scene is about to load, so the question opened here is
    // swept away with the old scene.
    Wait(3);
    Back();
    EXPECT_TRUE(Shows("Quit the game?"));
    WaitForCurtain();
    EXPECT_FALSE(Shows("Quit the game?"));
    // If the lost message still held the back key, this press would go to it and no new question
    // would appear.
    Back();
    EXPECT_TRUE(Shows("Quit the game?"));
}

TEST_F(MatchTest, TheSidePanelRanksByFindsAndWarnsWhenAnOpponentIsTwoFindsFromTheEnd) {
    struct Case {
        std::array<int, 4> finds;  // the player's first; of the six of the first level
        std::array<size_t, 4> fromTheTop;
        bool danger;
    };
    // The rows build on each other, because finds can only be added: no number may be lower than
    // in the row above. All stay below six, which would end the round.
    const Case cases[] = {
        {{1, 3, 0, 2}, {1, 3, 0, 2}, false},
        {{4, 3, 1, 2}, {0, 1, 3, 2}, false},  // the player's own finds are no danger
        {{4, 3, 4, 2}, {0, 2, 1, 3}, true},   // and the player stands above an opponent with as many
    };
    OpenMap();
    StartMatch(0);
    Back();  // the quit question holds the opponents still
    for (const auto& [finds, fromTheTop, danger] : cases) {
        while (Participant(0).ObjectsFound() < finds[0]) Match().PlayerMove(1);
        for (size_t i = 1; i < finds.size(); ++i) {
            while (Participant(i).ObjectsFound() < finds[i]) Match().AIMove(Participant(i), 1);
        }
        // Gives the frames time to move to their new places, since SidePanel goes by position.
        Wait(1);
        const auto frames = SidePanel();
        ASSERT_EQ(frames.size(), 4);
        for (size_t row = 0; row < frames.size(); ++row) {
            EXPECT_EQ(frames[row]->bot.get(), &Participant(fromTheTop[row])) << row;
            EXPECT_EQ(frames[row]->GetNode().Get<Text>("round1/text").text,
                      fmt::format("{}/6", finds[fromTheTop[row]]));
        }
        // The player's row, counted from the top; that frame carries the warning.
        const auto player = std::ranges::find(fromTheTop, 0) - fromTheTop.begin();
        const Color tint = frames[size_t(player)]->GetNode().Get<Image>().color;
        // Green and blue are fixed in the warning colour while red may vary, so red is only held
        // to a lower bound.
        EXPECT_EQ(tint.g == 0.75F && tint.b == 0.65F && tint.r >= 0.8F, danger);
        EXPECT_EQ(tint == (Color{0.7F, 1, 0.7F}), !danger);
    }
}

TEST_F(MatchTest, TheSidePanelShowsTheFinishingFindOfAnOpponentInTheFrameItEndsTheRound) {
    OpenMap();
    StartMatch(0);
    while (Match().IsRoundOpen()) driver->Wait(playtest::Driver::kFrame);
    // Stepping by single frames stops at the very frame that ended the round; a longer wait could
    // hide a panel that is updated late.
    const auto frames = SidePanel();
    const GameBot& winner = *frames.front()->bot;
    EXPECT_FALSE(winner.info.player);
    EXPECT_EQ(winner.round[0], 6);
    const Node& frame = frames.front()->GetNode();
    EXPECT_EQ(frame.Get<Text>("round1/text").text, "6/6");
    EXPECT_EQ(frame.Get<Text>("score").text, std::to_string(winner.score));
    EXPECT_FALSE(frame.Child("round2").IsShown());
    Wait(1);  // while the curtain closes, the panel stays as the round ended
    EXPECT_EQ(SidePanel().front()->bot.get(), &winner);
    EXPECT_EQ(frame.Get<Text>("round1/text").text, "6/6");
}

TEST_F(MatchTest, OpponentsSpeedUpWithPracticeAndProgress) {
    Launch();
    // Finds so far, level, and the factor on the opponents' time, where less is faster. At level
    // 10, going from 12 finds to 99 lowers it from 0.875 to 0.775.
    const std::tuple<int, int, float> cases[] = {{0, 0, 1.2F}, {12, 10, 0.875F}, {99, 10, 0.775F}, {60, 20, 0.6F}};
    for (const auto& [seen, level, scale] : cases) {
        driver->SetPreference("Startgame", seen);
        driver->SetCloud("Level", level);
        EXPECT_FLOAT_EQ(Matchmaking::BotTimeScale(), scale);
    }
}

TEST_F(MatchTest, OpponentsWaitForWindowsAndTapsAndOnlyOneOfThemOvertakes) {
    OpenMap();
    StartMatch(0);
    Back();
    // The quit question is open, so a full minute brings the opponents nothing.
    Wait(60);
    Tap("cancel");
    // Fifty seconds in all, but a tap every 2.5 seconds keeps putting their finds off.
    for (int tap = 0; tap < 20; ++tap) {
        Wait(2.5);
        Tap("settings");
    }
    EXPECT_EQ(Participant(1).ObjectsFound(), 0);

    FindOne();
    WaitUntil([] { return Participant(1).ObjectsFound() == 5; }, 130);
    // One second short of that minimum, so the leader must still stand at 5 of 6.
    Wait(71);  // the finishing find takes at least 72 s on the first level
    EXPECT_EQ(Participant(1).ObjectsFound(), 5);
    // The second opponent only draws level with the player's single find.
    EXPECT_EQ(Participant(2).ObjectsFound(), 1);
    // Places count from 0, so the opponent leads and the player is next.
    EXPECT_THAT((std::array{Participant(0).place, Participant(1).place}), ElementsAre(1, 0));
}

}  // namespace
