/*
 * Plays the game through adverts, purchases, reminders and trips to the background, and checks
 * what comes of them. The tests act by taps and waits on the virtual clock, then read the coin
 * balance, the log, the journal of events and the files in the data folder. The balance is 25
 * after OpenMap, so the expected sums are 25 plus 5 for an advert or plus the size of a pack. A
 * wait also moves the advert or panel on, so changing one may change what the next check sees.
 */
#include "core/audio/music_manager.h"
#include "services/ads/advertisement.h"
#include "services/notifications/push_notifications.h"
#include "services/purchases/purchase_listener.h"
#include "support/game_test.h"

using namespace testing;
using namespace Larkspan;

namespace {

class ServicesTest : public GameTest {
protected:
    void StartAdvertFromMap() {
        Tap("watchad");
        Tap("ok");
        // This second counts towards the advert's running time, so the waits in the tests come on
        // top of it.
        Wait(1);
    }

    size_t Reminders() const { return Json::parse(DataFile(platform::Reminders::kName)).size(); }
};

TEST_F(ServicesTest, AnAdvertPaysOnlyWhenWatchedToItsEnd) {
    OpenMap();
    StartAdvertFromMap();
    // Copies the picture's planes, so that an earlier frame can be compared with a later one to
    // show that the video moves.
    const auto frame = [] { return World::Current().Roots().back()->Get<VideoPlayer>().Frame()->planes; };
    const std::vector<uint8_t> early = frame();
    Wait(2);
    EXPECT_TRUE(early != frame());
    Back();
    // With the seconds before it this outlasts a full viewing, so a payment that came late would
    // show in the balance.
    Wait(7);
    EXPECT_EQ(Coins(), 25);
    EXPECT_FALSE(Shows("Quit the game?"));

    StartAdvertFromMap();
    Wait(8);
    EXPECT_EQ(Coins(), 30);
    EXPECT_THAT(Texts(), Contains("30"));

    Tap("addMoney");
    WaitForButton("coinButton");
    Tap("coinButton");
    Wait(7);
    EXPECT_EQ(Coins(), 35);
    EXPECT_TRUE(CanTap("moreOffers"));
    // Three adverts were started but only two watched to the end; the abandoned one is not
    // counted.
    EXPECT_EQ(Prefs().GetInt(RewardedVideoListener::REWARD_COUNTER_PREF_NAME), 2);
    EXPECT_THAT(Events(), IsSupersetOf({"ad_offer", "ad_start", "ad_complete"}));
}

TEST_F(ServicesTest, TheThreeHundredthRewardSendsBothMilestonesInOrder) {
    OpenMap();
    // One short of 300, so the single advert that follows reaches the milestone.
    driver->SetPreference(RewardedVideoListener::REWARD_COUNTER_PREF_NAME, 299);
    StartAdvertFromMap();
    Wait(6);
    EXPECT_THAT(Events("social"), Contains("AdImpression").Times(1));
    // Joining the names with spaces lets one substring check both their order and that nothing
    // comes between them.
    EXPECT_THAT(fmt::format("{}", fmt::join(Events("social"), " ")),
                HasSubstr("fb_mobile_add_to_wishlist fb_mobile_add_to_cart rewarded_video_reward_received_100_times"));
    EXPECT_THAT(log.text, HasSubstr(R"({"fb_currency":"USD","fb_content_type":"RewardedAd","fb_content_id":"1"})"));
    EXPECT_THAT(DataFile(platform::Journal::kName), HasSubstr(R"("parameters":{"type":"RewardedAd"})"));
}

TEST_F(ServicesTest, WithoutItsVideoTheAdvertIsNotReadyAndTheRetryDoesNotSpin) {
    const fs::path real = std::exchange(options.assets, folder.Path() / "assets");
    fs::create_directories(options.assets);
    // Only these folders are linked into the scratch assets, so the game finds its interface but
    // not the video.
    for (const char* part : {"ui", "fonts", "sound"}) fs::create_symlink(real / part, options.assets / part);
    OpenMap();
    // Drops what was logged during the launch, so that only the 30 seconds that follow are
    // measured.
    log.text.clear();
    Wait(30);
    // The lower bound shows that something is still logged while the video is missing, the upper
    // one that it is not logged on each frame.
    EXPECT_THAT(Split(log.text, '\n').size(), AllOf(Ge(2), Le(8)));
    StartAdvertFromMap();
    EXPECT_TRUE(Shows("Ad is not ready"));
}

TEST_F(ServicesTest, InDevelopmentAnAdvertPaysAtOnceAndIsNotCounted) {
    options.development = true;
    OpenMap();
    StartAdvertFromMap();
    EXPECT_EQ(Coins(), 30);
    EXPECT_FALSE(Prefs().Has(RewardedVideoListener::REWARD_COUNTER_PREF_NAME));
}

TEST_F(ServicesTest, APackIsBoughtThroughTheTestSheet) {
    OpenMap();
    const auto choose = [this](const char* answer) {
        // When the shop is already open its opening button cannot be tapped, and the step is
        // skipped.
        if (CanTap("addMoney")) Tap("addMoney");
        Wait(1);
        Tap("com.quennwick.qv45/bg/iapButton");
        EXPECT_TRUE(Shows("no money is charged"));
        Tap(answer);
        // Kept short, so that the flying coins are still on the screen when the test looks for
        // them.
        Wait(0.3);
    };
    choose("cancel");
    EXPECT_EQ(Coins(), 25);
    EXPECT_THAT(log.text, HasSubstr("Purchase failed (com.quennwick.qv45)\nReason: UserCancelled"));

    choose("buy");
    EXPECT_TRUE(playtest::PointOf("loot/coins"));
    EXPECT_TRUE(CanTap("play"));
    choose("buy");
    // Two packs of 45 on top of 25 make 115; the cancelled attempt adds nothing.
    EXPECT_EQ(Coins(), 115);
    EXPECT_TRUE(Player::player->payingUser);
    EXPECT_EQ(Json::parse(DataFile("charges.sch"))["contents"].size(), 2);
    EXPECT_THAT(Events(), Contains("iap_transaction").Times(2));
    // Two purchases were made, but this event is sent for one of them only.
    EXPECT_THAT(Events("social"), Contains("fb_mobile_add_payment_info").Times(1));
    EXPECT_EQ(PurchaseListener::GetProductPrice("com.quennwick.wendro10hints"), "$1.99");
}

TEST_F(ServicesTest, ADoubleTapOnBuyBuysOnceAndPressesNothingBeneath) {
    for (const bool adverts : {true, false}) {
        WriteSettings(Json{{"remoteSettings", {{"DisableAds", !adverts}}}}.dump());
        OpenMap();
        Tap("addMoney");
        Wait(1);
        Tap("com.quennwick.qv20/bg/iapButton");
        // The sheet's Buy lies over the third offer: the video, or a pack.
        const Vec2 buy = playtest::PointOf("buy").value();
        // Taps the point and not the name, with no wait between, so the second tap lands there
        // even if the button has gone.
        driver->Tap(buy);
        driver->Tap(buy);
        EXPECT_FALSE(Shows("no money is charged"));
        Wait(1);
        EXPECT_TRUE(CanTap("play"));
        EXPECT_EQ(Coins(), 45);
        EXPECT_EQ(Json::parse(DataFile("charges.sch"))["contents"].size(), 1);
        EXPECT_THAT(Events(), AllOf(Contains("iap_transaction").Times(1), Not(Contains("ad_start"))));
        // The game must have ended before its files are removed, so that the next pass begins with
        // an empty folder.
        Quit();  // and starts afresh
        for (const auto& file : fs::directory_iterator(folder.Path())) fs::remove_all(file);
    }
}

TEST_F(ServicesTest, TheBackgroundSchedulesTwentyRemindersAndStopsTheMusicUntilTheReturn) {
    OpenMap();
    const auto musicPlays = [] { return Use<Audio>().IsPlaying("sound/music/menu.ogg"); };
    driver->SetInBackground(true);
    EXPECT_EQ(Reminders(), 20);
    EXPECT_FALSE(musicPlays());
    // One second past a day brings exactly one reminder due, which leaves 19 of the 20.
    driver->MoveClock(kDay + 1);
    EXPECT_THAT(log.text, HasSubstr("Notification: Emberquay: A wonderful gift awaits you."));
    EXPECT_EQ(Reminders(), 19);
    driver->SetInBackground(false);
    EXPECT_EQ(Reminders(), 0);
    EXPECT_TRUE(musicPlays());
}

TEST_F(ServicesTest, AStartCountsAsComingBack) {
    OpenMap();
    driver->SetInBackground(true);
    // Starts again without ever returning to the foreground; the launch itself has to clear the
    // reminders.
    Launch();
    EXPECT_EQ(Reminders(), 0);
    driver->SetInBackground(true);
    EXPECT_EQ(Reminders(), 20);
}

TEST_F(ServicesTest, ADestroyedSingletonIsNotMadeAgain) {
    Launch();
    PushNotifications::Instance()->GetNode().Destroy();
    // Gives the game time to carry out the destruction before the singleton is asked for again.
    Wait(0.1);
    driver->SetInBackground(true);
    EXPECT_EQ(PushNotifications::Instance(), nullptr);
    EXPECT_THAT(log.text, HasSubstr("[Singleton] Instance 'PushNotifications' already destroyed."));
}

}  // namespace
