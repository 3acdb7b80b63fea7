/*
 * Plays the picture chooser, the result window and the smaller windows and promotions as a player
 * would, by tapping named buttons and letting game time pass. The fixture starts the game on the
 * map and taps away the window that greets it, so that a test begins with the map free. What a tap
 * did is read from the scene's name, the texts on screen, the player's records, the cloud
 * variables and the preferences. A test that needs other remote settings writes them first, then
 * launches again and repeats the fixture's steps.
 */
#include "front/chooser/hint_shop.h"
#include "front/chooser/new_game.h"
#include "front/chooser/pause.h"
#include "play/classic/coin.h"
#include "play/classic/difficulty.h"
#include "play/classic/free_play.h"
#include "play/classic/grid_puzzle.h"
#include "play/classic/win.h"
#include "services/promo/other_game.h"
#include "services/promo/promo_videos.h"
#include "support/game_test.h"

using namespace testing;

namespace {

class ChooserTest : public GameTest {
protected:
    // The scene has to be chosen before Launch, and the tap on ok has to wait until the curtain is
    // away.
    ChooserTest() {
        options.scene = "map";
        Launch();
        WaitForCurtain();
        Tap("ok");
        Wait(2);
    }

    // Looks the player up at every call, so that a test that launches again doesn't go on with a
    // reference from the run before.
    static Player& Me() { return *Player::player; }
};

TEST_F(ChooserTest, APictureIsPlayedWithoutAMatch) {
    Me().UnlockLevel("1_6").mode = 4;  // played four times: the next play lists silhouettes
    Tap("content/usa");
    EXPECT_TRUE(Shows("San Francisco"));
    Tap("card2");
    Wait(1.1);
    ASSERT_EQ(Scene(), "usa6");
    EXPECT_EQ(Me().items.size(), 12);
    EXPECT_EQ(Me().playmode, kSilhouettes);
    driver->SetCloud("Coins", 30);
    // The two taps together use up the 30 coins.
    for (const char* button : {"notimer", "panel/hint"}) Tap(button);
    EXPECT_EQ(Coins(), 0);
    for (int find = 0; find < 12; ++find) FindOne();
    EXPECT_EQ(CloudVariables::Collections.Get(), "");
    EXPECT_EQ(CloudVariables::Exp.Get(), 0);

    driver->SetCloud("Name", "Ada");
    for (const char* button : {"settings", "quit", "ok"}) Tap(button);
    WaitForCurtain();
    EXPECT_EQ(Scene(), "game");
    // The map's lock-out counts from looseTime, so quitting a picture from the chooser must not
    // leave one behind.
    EXPECT_FALSE(Prefs().Has("looseTime"));

    // The run now has a city to continue and a daily puzzle, and asks for a rating.
    driver->Load("map");
    EXPECT_THAT(Texts(), IsSupersetOf({"Central park", "Australia, Dandenong, Melbourne"}));
    Tap("cancel");
    Tap("nextCity");
    Wait(1.1);
    EXPECT_EQ(Scene(), "usa6");
}

TEST_F(ChooserTest, ALevelCardGetsItsRecordOnceThePreviousHasThreeStars) {
    const std::vector<int>& order = FreePlay::FindVolume(1)->order;
    // Levels count from 1 and the order from 0, so level 1 is order.at(0). A level outside the
    // volume throws.
    const auto record = [&](int level) { return FreePlay::RecordId(1, order.at(size_t(level) - 1)); };
    // Opening the page is what hands out a new record, so the records are read after that tap. The
    // way back leaves the map ready for the next call.
    const auto openUsa = [&] {
        Tap("content/usa");
        std::vector<int> recorded;
        for (int level = 1; level <= 10; ++level) {
            if (Me().GetLevelStats(record(level))) recorded.push_back(level);
        }
        Tap("backButton");
        return recorded;
    };
    EXPECT_THAT(openUsa(), ElementsAre(1));
    Me().UnlockLevel(record(1)).stars = 3;
    // Two stars are one too few, so level 3 stays without a record.
    Me().UnlockLevel(record(2)).stars = 2;
    EXPECT_THAT(openUsa(), ElementsAre(1, 2));
    for (int level = 1; level <= 8; ++level) Me().UnlockLevel(record(level)).stars = 3;
    EXPECT_THAT(openUsa(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9));
    Me().UnlockLevel(record(9)).stars = 3;
    EXPECT_THAT(openUsa(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9));  // the last card never gets one here
}

TEST_F(ChooserTest, EveryTotalIsReachedAndItsStarFills) {
    for (const int total : {0, 7, 5000}) {
        Win::wnd->Show(total, 75, 12, 1);
        Wait(1.7);
        EXPECT_THAT(Texts(), Contains(fmt::format("Score: {}", total)));
        for (const Image* star : Win::wnd->GetNode().All<Image>()) EXPECT_EQ(star->Fill(), 1);
    }
    // The three calls add up in one record: each gives a star and counts as a play, and the finds
    // come to 3 x 12 = 36. The time stays 75 and isn't summed to 225.
    const StringIntPair& record = *Me().GetLevelStats("0_0");
    EXPECT_THAT((std::array{record.stars, record.time, record.found, record.mode}), ElementsAre(3, 75, 36, 3));
}

TEST_F(ChooserTest, ContinueLeadsToTheNextLevelThatLacksStars) {
    // One star brings the same picture again. Three lead on: to a later picture of the volume, to
    // the first one of another volume, or to the scene "game".
    const struct {
        int volume, scene, stars;
        const char* next;
    } cases[] = {{1, 2, 1, "usa2"}, {1, 2, 3, "usa10"}, {1, 4, 3, "game"}, {1, 9, 3, "england1"}, {7, 15, 3, "game"}};
    WriteSettings(R"({"remoteSettings": {"DisableCrossPromo": true}})");
    for (const auto& c : cases) {
        Launch();
        WaitForCurtain();
        Tap("ok");
        Me().UnlockLevel("1_6").stars = 3;
        Me().vol = c.volume;
        Me().lvl = c.scene;
        // Each Show adds a star to the record of the volume and picture set above, so the number
        // of calls sets the stars.
        for (int i = 0; i < c.stars; ++i) Win::wnd->Show(10, 1, 1, 1);
        Wait(0.1);
        Tap("continueGame");
        Wait(1.1);
        EXPECT_EQ(Scene(), c.next);
    }
}

TEST_F(ChooserTest, TheSmallWindowsAnswerTheirCallers) {
    std::string name;
    NewGame::wnd->Show(false, [&](const std::string& typed) { name = typed; });
    // The command ends with one space, so the first text is two blanks. A name of blanks alone is
    // refused, as the check at the top of the second round proves. The blanks stay in the field
    // and "A b" joins them, which gives "  A b", untrimmed.
    for (const char* typed : {"type   ", "type A b"}) {
        EXPECT_EQ(name, "");
        driver->Execute(typed);
        Tap("msgboxok");
    }
    EXPECT_EQ(name, "  A b");

    int mode = 0;
    HO::Difficulty::wnd->Show([&](int chosen) { mode = chosen; }, HO::Difficulty::kTimed);
    Wait(0.3);
    Tap("relaxed");
    Tap("close");
    Wait(0.3);
    EXPECT_EQ(mode, HO::Difficulty::kRelaxed);

    HintShop::wnd->Show();
    Tap("buy");
    Wait(7);
    EXPECT_EQ(CloudVariables::Hints.Get(), 1);
    EXPECT_EQ(Coins(), 25);
    EXPECT_FALSE(Me().pause);

    // A handle, because the way to the map destroys the window: the handle then tests false, where
    // a reference would dangle.
    const Handle<Pause> pause = Pause::wnd;
    pause->Show();
    Wait(0.3);
    Tap("panel/map");
    Tap("ok");
    Wait(1.1);
    EXPECT_FALSE(pause);
    EXPECT_EQ(Scene(), "map");
}

TEST_F(ChooserTest, TheOtherGameIsOfferedThreeTimesOrUntilItIsFollowed) {
    const auto offered = [this](int levelsPlayed, const char* answer) {
        Me().levelsPlayCount = levelsPlayed;
        int closed = 0;
        // With nothing to offer, Show calls back at once and closed is already 1. Otherwise it
        // waits for the answer. Either way the callback has to come exactly once.
        OtherGame::wnd->Show([&] { ++closed; });
        const bool shown = closed == 0;
        if (shown) Tap(answer);
        EXPECT_EQ(closed, 1);
        return shown;
    };
    std::vector<int> at;
    for (int played = 0; played < 20; ++played) {
        if (offered(played, "close")) at.push_back(played);
    }
    // Offers come at every third level from the sixth. Levels 15 and 18 would be next, but the
    // third offer was the last.
    EXPECT_THAT(at, ElementsAre(6, 9, 12));
    Prefs().Delete("CrossGameShown0");
    EXPECT_TRUE(offered(6, "game1"));
    EXPECT_THAT(log.text, HasSubstr("apps/duskmere"));
    // Level 9 would be due, and just one offer was made since the count was deleted: following it
    // ended the series.
    EXPECT_FALSE(offered(9, "close"));

    WriteSettings(R"({"remoteSettings": {"CrossGameID": 1, "ShowCrossToPayingUsers": true}})");
    Launch();
    WaitForCurtain();
    Tap("ok");
    EXPECT_FALSE(offered(6, "close"));
    Me().payingUser = true;
    EXPECT_TRUE(offered(6, "game2"));
    EXPECT_THAT(log.text, HasSubstr("apps/tessara"));
    // The count is kept per game, under its ID. One offer was made here, and following it set the
    // count straight to the limit of three.
    EXPECT_EQ(Prefs().GetInt("CrossGameShown1"), 3);
}

TEST_F(ChooserTest, ThePromotionalVideosPlay) {
    Me().levelsPlayCount = 1;
    OurGames::instance->Show();
    Wait(3);
    EXPECT_GT(OurGames::instance->GetNode().All<VideoImage>().at(0)->source->Frame()->number, 10);
    EXPECT_TRUE(Shows("Duskmere"));
    Tap("install");
    EXPECT_EQ(Prefs().GetInt("menuinstalls"), 1);
    EXPECT_THAT(log.text, HasSubstr("apps/duskmere"));

    CrossPromo::instance->Show();
    Wait(4.8);
    // The skip button comes after about five seconds: absent at 4.8, there at 5.2.
    EXPECT_FALSE(CanTap("skip"));
    Wait(0.4);
    Tap("skip");
    Wait(0.1);
    EXPECT_FALSE(CrossPromo::instance->IsShown());

    bool watched = false;
    CrossPromo::instance->Show([&](bool result) { watched = result; });
    Wait(7);
    // With a callback there is no skipping. At seven seconds no way out shows yet, and by 8.2 the
    // close button ends the video and reports it as watched.
    EXPECT_FALSE(CanTap("skip") || CanTap("close"));
    Wait(1.2);
    Tap("close");
    EXPECT_TRUE(watched);
}

TEST_F(ChooserTest, TheBannerAlternatesWhenBothGamesArePromoted) {
    WriteSettings(R"({"remoteSettings": {"TessaraPromo": true}})");
    Launch();  // no level played yet, so the banner takes the first video
    WaitForCurtain();
    Tap("ok");
    // The count of levels played picks the game: 1 takes the second, while the same count with one
    // game promoted took the first.
    Me().levelsPlayCount = 1;
    OurGames::instance->Show();
    Wait(3);
    EXPECT_GT(OurGames::instance->GetNode().All<VideoImage>().at(0)->source->Frame()->number, 10);
    EXPECT_TRUE(Shows("Quillmark"));
    Tap("install");
    EXPECT_THAT(log.text, HasSubstr("apps/tessara"));
}

TEST_F(ChooserTest, TheLoosePiecesWork) {
    Node& root = World::Current().AddRoot("pieces", 0);
    root.AddChild("coin").Add<Image>().GetNode().Add<Coin>().target = {0, 0};
    Wait(1);
    EXPECT_EQ(Me().gold, 101);

    Cell &model = root.AddChild("model").Add<Cell>(), &cell = root.AddChild("cell").Add<Cell>();
    // No scene fills in the model's handles here, so each layer gets a node of its own with an
    // image.
    for (Handle<Node>* layer : {&model.cover, &model.color, &model.wrong, &model.unused})
        *layer = root.AddChild("layer").Add<Image>().GetNode();
    cell.SetColor(model, kBlack);
    cell.Hide();
    cell.SetColor(model, kWhite);
    // The second SetColor brings the layer back into view but leaves the first colour: black, not
    // white.
    EXPECT_TRUE(cell.color->IsShown() && cell.color->Get<Image>().color == kBlack);
    cell.SetWrong(model);
    cell.SetUnused(model);
    // The wrong mark has to stay the last child even when the unused mark is set after it.
    EXPECT_EQ(cell.GetNode().Children().back().get(), cell.wrong.Get());

    Node& content = root.AddChild("viewport").AddChild("content").At(-260, 0);
    const HO::UIElement& element = root.Add<HO::UIElement>();
    // -260 / 100 = -2.6, and the nearest stop is -3. Snap returns that stop from the first frame
    // on, while the content takes several calls to glide to -300.
    for (int frame = 0; frame < 20; ++frame) EXPECT_EQ(element.Snap(root, 100, true, false), -3);
    EXPECT_FLOAT_EQ(content.position.x, -300);
}

}  // namespace
