/*
 * Taps through the map scene: the profile, the road of levels, the bank, the quit question and the
 * lock-out. OpenMap brings a test to the map, with further levels done where a number is passed.
 * The second fixture also plants the start of a lock-out and taps play, so its tests begin with
 * the waiting window open. Several tests launch the game again to tell what was stored from what
 * was merely shown.
 */
#include "front/shop/bank_slot.h"
#include "support/game_test.h"

using namespace testing;

namespace {

class MapTest : public GameTest {
protected:
    static std::vector<std::string> OffersInTheBank();
};

using V = CloudVariables;

TEST_F(MapTest, ANewPlayerGoesFromTheProfileThroughAMatchToTheLeaderboard) {
    Launch();
    EXPECT_TRUE(CanTap("accept"));
    // At the first start the profile can be accepted but not closed, so no player gets past it
    // without a name.
    EXPECT_FALSE(CanTap("close"));
    const std::string name = V::Name.Get();
    // The suggested name is the one that the names table holds at the avatar's index.
    EXPECT_EQ(name, Data::names().Item(V::Avatar.Get()).player);
    Tap("accept");
    WinMatch();
    Tap("victoryClose");
    WaitForButton("previous");
    EXPECT_THAT(Texts(), Contains(name).Times(2));  // in the header and on the board

    const Json before = playtest::State()["cloud"];
    Launch();
    WaitForCurtain();
    // Starting again must not write to the cloud variables.
    EXPECT_EQ(playtest::State()["cloud"], before);
    EXPECT_TRUE(playtest::PointOf("level2/avatar"));
}

TEST_F(MapTest, TheProfilesCloseButtonUndoesNameAndAvatarButNotSettings) {
    OpenMap();
    driver->SetCloud("Name", "Sunny");
    Tap("profile");
    Tap("avatar1");
    // Until the name is edited it follows the avatar.
    EXPECT_EQ(V::Name.Get(), "Chevy");
    Tap("editName");
    driver->Send({InputEvent::Type::kBackspace});
    driver->Execute("type рон");
    Tap("avatar2");
    // Backspace took the "y" from "Chevy" and the three Cyrillic letters joined the rest. From
    // then on the name is the player's own, and another avatar leaves it alone.
    EXPECT_EQ(V::Name.Get(), "Chevрон");
    Tap("settingsTab");
    Tap("de");
    Tap("sound");
    Tap("close");
    EXPECT_TRUE(Shows("Sunny") && Shows("Spielen"));
    EXPECT_EQ(V::Avatar.Get(), 0);
    // A new run proves that language and sound were stored, and not just changed in the open
    // window.
    Launch();
    EXPECT_EQ(Player::player->lang, "de");
    EXPECT_FALSE(Player::player->sfx);
}

TEST_F(MapTest, TheProfileLeavesAnUnchangedNameAndAvatarWithTheirOldTimes) {
    // A fresh time would win the next merge over a name chosen on another device.
    OpenMap();
    const auto stored = [] {
        const KeyValueStore& copy = Use<Storage>().cloudCopy;
        // These are the raw stored strings, with the time of the change, so that writing the same
        // value again would show as a difference.
        return std::pair{copy.GetString(V::Name.key), copy.GetString(V::Avatar.key)};
    };
    const auto before = stored();
    for (const char* leave : {"close", "accept"}) {
        Tap("profile");
        // Avatar 0 is the one already chosen, and the name's editor is opened without typing.
        // Neither may count as a change.
        Tap("avatar0");
        Tap("editName");
        Tap(leave);
    }
    EXPECT_EQ(stored(), before);  // the OK saved whatever the window had set
}

TEST_F(MapTest, TheRoadOpensUpToTheNextLevelAndDrawsOnlyWhatIsOnScreen) {
    OpenMap(16);
    // With 16 levels done, 17 is the last one open.
    EXPECT_TRUE(playtest::PointOf("level17/pivot/unlocked") && playtest::PointOf("level18/pivot/locked"));
    EXPECT_FALSE(playtest::PointOf("level18/pivot/unlocked"));
    EXPECT_THAT(Texts(), Contains("England"));
    // The whole road would take far more quads, so a level outside the screen must not be drawn.
    EXPECT_LT(World::Current().Draw().quads.size(), 150);

    driver->Send({.type = InputEvent::Type::kWheel, .point = ScreenCentre(), .notches = 19});
    Wait(3);
    EXPECT_TRUE(Shows("Australia") && playtest::PointOf("australia/cloud"));
    for (int i = 0; i < 9; ++i) driver->Drag({1800, 400}, {100, 400});
    Wait(3);
    EXPECT_THAT(Texts(), Contains("Spain"));
}

TEST_F(MapTest, TheBackKeyClosesTheBankOrAsksToQuit) {
    OpenMap();
    Tap("addMoney");
    Back();
    EXPECT_TRUE(CanTap("play"));
    Tap("settings");
    Back();
    // In the settings the back key neither asks to quit nor closes the window, which is why a tap
    // on close follows.
    EXPECT_FALSE(Shows("Quit the game?"));
    Tap("close");
    // Cancel comes first: the check at the top of the second round then proves that it left the
    // game running.
    for (const char* answer : {"cancel", "ok"}) {
        EXPECT_FALSE(driver->GetGame().GetDesktop().machine.WantsToQuit());
        Back();
        Tap(answer);
    }
    EXPECT_TRUE(driver->GetGame().GetDesktop().machine.WantsToQuit());
}

// The offers that show, left to right, by their product ids without the common part.
std::vector<std::string> MapTest::OffersInTheBank() {
    const Node& row = Root("bank").Child("panel/well/viewport/content");
    std::vector<const Node*> offers;
    for (const auto& child : row.Children()) {
        if (child->IsShown() && child->TryGet<BankSlot>()) offers.push_back(child.get());
    }
    // The order of the children need not be the order on screen.
    std::ranges::sort(offers, {}, [](const Node* offer) { return offer->position.x; });
    std::vector<std::string> ids;
    for (const Node* offer : offers) {
        // One pitch apart, so that no offer covers another and none leaves a gap.
        if (!ids.empty()) {
            // ids doesn't hold the current offer yet, so its size is this offer's index and size -
            // 1 the left neighbour's.
            EXPECT_FLOAT_EQ(offer->position.x - offers[ids.size() - 1]->position.x, 310);
        }
        // A name that ends in ".qv110" gives "qv110". Without a dot rfind returns npos, npos + 1
        // wraps to 0, and the whole name is kept.
        ids.push_back(offer->name.substr(offer->name.rfind('.') + 1));
    }
    return ids;
}

TEST_F(MapTest, TheBankRevealsEachPackOnceAndTheVideoUnlessAdvertsAreOff) {
    const std::vector<std::string> packs = {"qv110", "qv160", "qv240", "qv390", "qv500", "qv1060", "qv1520", "qv4000"};
    for (const bool adverts : {true, false}) {
        WriteSettings(Json{{"remoteSettings", {{"DisableAds", !adverts}}}}.dump());
        OpenMap();
        Tap("addMoney");
        Wait(1);
        EXPECT_EQ(CanTap("coinButton"), adverts);
        // Without the video the first extra pack takes its place.
        std::vector<std::string> expected = {"qv20", "qv45", adverts ? "qvads" : "qv110"};
        EXPECT_EQ(OffersInTheBank(), expected);
        Tap("moreOffers");
        Wait(2);
        // With adverts all eight packs follow, eleven offers in all. Without them qv110 already
        // stands third, so the packs start from the second and the row has ten.
        expected.insert(expected.end(), packs.begin() + (adverts ? 0 : 1), packs.end());
        EXPECT_EQ(OffersInTheBank(), expected);
        std::set<std::string> seen;
        // Texts gives what is on screen, so the amounts are gathered over four views, each drag
        // moving the row by almost two offers.
        for (int page = 0; page < 4; ++page) {
            for (const std::string& text : Texts()) seen.insert(text);
            driver->Drag({1300, 450}, {700, 450});
        }
        EXPECT_THAT(seen, IsSupersetOf({"20", "45", "120", "200", "300", "500", "700", "1100", "1500", "4000"}));
    }
    EXPECT_THAT(Events(), ElementsAre("game_start", "store_opened", "store_item_click"));
}

class LockOutTest : public GameTest {
protected:
    LockOutTest() {
        OpenMap();
        // The start has to be in place before the tap, which then opens the waiting window and not
        // the level.
        Prefs().SetTime("looseTime", Matchmaking::currentTime());
        Tap("play");
    }
};

TEST_F(LockOutTest, IsWaitedOutAndThenStartsTheLevel) {
    // The lock-out lasts ten minutes. While a minute or more is left the display reads hours and
    // minutes: 00:09 at the start, and 00:01 after 481 seconds with about 119 left. Below a minute
    // it counts seconds: 00:58 after 60 more.
    for (const auto& [seconds, shown] : {std::pair{0, "00:09"}, {481, "00:01"}, {60, "00:58"}}) {
        driver->MoveClock(seconds);
        Wait(0.1);
        EXPECT_THAT(Texts(), Contains(shown));
    }
    Wait(59);
    WaitForCurtain();
    EXPECT_EQ(Scene(), "usa2");
    EXPECT_EQ(Coins(), 25);
}

TEST_F(LockOutTest, IsSkippedForThirtyCoins) {
    // The 25 coins at hand aren't enough, so this tap opens the bank. The back key returns to the
    // waiting window, where the second tap pays.
    Tap("payButton");
    WaitForButton("moreOffers");
    Back();
    driver->SetCloud("Coins", 30);
    Tap("payButton");
    WaitForCurtain();
    EXPECT_EQ(Scene(), "usa2");
    EXPECT_EQ(Coins(), 0);
}

// Older runs wrote the machine's local time when the network gave none; its stamp holds the UTC instant.
TEST_F(LockOutTest, CountsFromAStartOfAnyKindInAnyZone) {
    Tap("closeButton");
    const TimeZone newYork("America/New_York");
    const DateTime start = Matchmaking::currentTime() - 150s;
    // One instant in three forms: as the game returns it, marked as UTC, and as New York's local
    // time with the zone's offset added. Taking the last for UTC would put the start hours back
    // and end the lock-out. After 150 seconds 7.5 minutes are left, shown as 00:07.
    for (const DateTime stored : {start, DateTime{start.ticks, DateTime::Kind::kUtc},
                                  DateTime{start.ticks + clock.UtcOffset(), DateTime::Kind::kLocal}}) {
        Prefs().SetTime("looseTime", stored);
        Tap("play");
        EXPECT_TRUE(Shows("00:07")) << int(stored.kind);
        Tap("closeButton");
    }
}

TEST_F(LockOutTest, IsVoidWhenTheClockGoesBack) {
    Tap("closeButton");
    driver->MoveClock(-5);
    Wait(3);
    // The stored start now lies ahead of the clock. It is deleted, not waited for.
    EXPECT_FALSE(Prefs().Has("looseTime"));
    EXPECT_TRUE(CanTap("play"));
}

}  // namespace
