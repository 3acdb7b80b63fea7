/*
 * Checks how progress is merged between devices that share one cloud folder. A device is played by
 * a data folder and a machine name, and UseDevice relaunches the game as one of them. Other tests
 * write the file of a second device by hand, to bring in values that the game itself would not
 * produce. A new game starts with 25 coins, from which the expected sums follow.
 */
#include "support/game_test.h"

using namespace testing;

namespace {

using V = CloudVariables;

// Stands for a device that is not run: tests write this file straight into the shared folder.
constexpr const char* kOtherDevice = "0123456789abcdef0123456789abcdef.json";

class CloudTest : public GameTest {
protected:
    // Runs the game as that device, on a machine of its own, signed in to the folder that all of them share.
    void UseDevice(const std::string& name) {
        options.data = folder.Path() / name;
        options.machine = name;
        fs::create_directories(options.data);
        WriteSettings(Json{{"cloudFolder", shared}}.dump());
        Launch();
        // A device that was used before is signed in by its stored preference. A new one needs the
        // preference set and a second launch, since sign-in happens at the start.
        if (V::Store().IsSignedIn()) return;
        driver->SetPreference("CloudSave", 1);
        Launch();
    }

    fs::path shared = folder.Path() / "cloud";
};

TEST_F(CloudTest, EachVariableKeepsItsRuleAndOnlyASaveKeepsIt) {
    Launch();
    EXPECT_EQ(Coins(), 25);
    V::Lvl.Set(5);
    V::Lvl.Set(3);
    V::Coins.Set(-5);
    V::Trophies.Set(9);
    V::Trophies.Set(4);
    V::Save();
    V::Exp.Set(77);
    Launch();
    // Lvl keeps its highest value, 5 over 3; coins stop at 0 instead of -5; Trophies take the
    // latest, 4 over 9. Exp was set after the save, so the relaunch loses it.
    EXPECT_THAT((std::array{V::Lvl.Get(), Coins(), V::Trophies.Get(), V::Exp.Get()}), ElementsAre(5, 0, 4, 0));
}

TEST_F(CloudTest, TwoDevicesEndWithMergedCoinsHighestLevelsAndLatestNames) {
    UseDevice("a");
    driver->SetCloud("Coins", 125);
    driver->SetCloud("Level", 9);
    driver->SetCloud("Name", "Early");
    Quit();
    // Moves a's file out of sight, so that b plays without knowing of it. Copying it back later
    // makes both histories meet.
    fs::rename(shared, folder.Path() / "offline");

    UseDevice("b");
    driver->SetCloud("Coins", 5);
    driver->SetCloud("Level", 4);
    driver->SetCloud("Name", "Late");
    fs::copy(folder.Path() / "offline", shared);
    Wait(11);  // it looks again while it runs
    // The empty name stays on the running b, which must have merged by itself; the others
    // relaunch, and repeated merges must not add anything twice.
    for (const char* device : {"", "a", "b", "a"}) {
        if (*device) UseDevice(device);
        // Changes are added up, not totals: a gained 100 (25 to 125) and b lost 20 (25 to 5), so
        // 25 + 100 - 20 = 105.
        EXPECT_EQ(Coins(), 105) << device;
        EXPECT_EQ(V::Level.Get(), 9);
        EXPECT_EQ(V::Name.Get(), "Late");
    }
}

TEST_F(CloudTest, DataFoldersCopiedFromOneAnotherMergeBothWays) {
    UseDevice("a");
    driver->SetCloud("Coins", 125);
    Quit();
    fs::copy(folder.Path() / "a", folder.Path() / "b", fs::copy_options::recursive);
    UseDevice("b");
    EXPECT_EQ(Coins(), 125);
    driver->SetCloud("Coins", 135);
    driver->SetCloud("Level", 5);
    UseDevice("a");
    EXPECT_EQ(Coins(), 135);
    EXPECT_EQ(V::Level.Get(), 5);
    driver->SetCloud("Coins", 155);
    UseDevice("b");
    EXPECT_EQ(Coins(), 155);
    UseDevice("a");
    EXPECT_EQ(Coins(), 155);
    // Although b began as a copy of a's folder, it has to write a file of its own; sharing one,
    // each would overwrite the other's changes.
    EXPECT_EQ(std::distance(fs::directory_iterator(shared), {}), 2);
}

TEST_F(CloudTest, ALevelThatAnotherDeviceHasPaidIsNotPaidAgain) {
    UseDevice("a");
    driver->SetCloud("Exp", 120);
    driver->SetPreference("NewLvl", 1);
    UseDevice("b");
    driver->SetPreference("NewLvl", 1);
    Wait(3);
    UseDevice("a");
    Wait(3);
    EXPECT_EQ(V::Lvl.Get(), 2);
    // The start of 25 plus one payment of 10. If both devices paid for the level, this would be
    // 45.
    EXPECT_EQ(Coins(), 35);
}

TEST_F(CloudTest, CoinsSpentTwiceLeaveNoneAndNoDebt) {
    UseDevice("a");
    platform::ReplaceFile(shared / kOtherDevice, R"({"Coins": {"net": -40, "others": {}}})");
    UseDevice("a");
    // The sum is 25 - 40 = -15, which counts as 0. The 10 earned next must therefore give 10, and
    // not be swallowed by the debt.
    EXPECT_EQ(Coins(), 0);
    V::Earn(10);
    EXPECT_EQ(Coins(), 10);
}

TEST_F(CloudTest, ADamagedFileOfAnotherDeviceIsSkippedWhole) {
    UseDevice("a");
    // In turn: a text cut short, an array in place of an object, a number out of range, and a
    // wrong type that comes after valid coins. The last must not leave the 500 coins credited.
    for (const char* text : {R"({"Coins": {"net": 500, "oth)", "[]", R"({"Coins": {"net": 1e300, "others": {}}})",
                             R"({"Coins": {"net": 500, "others": {}}, "Name": {"value": 7, "setAt": 1}})"}) {
        platform::ReplaceFile(shared / kOtherDevice, text);
        // Emptied for each text, so that the message found below belongs to this one.
        log.text.clear();
        UseDevice("a");
        EXPECT_EQ(Coins(), 25) << text;
        EXPECT_THAT(log.text, HasSubstr("is skipped")) << text;
    }
}

TEST_F(CloudTest, SwitchingCloudSaveOnShowsTheOtherDevicesProgressAtOnce) {
    // Set up by hand, because UseDevice would switch cloud save on, and that is what the test does
    // later by tapping.
    options.data = folder.Path() / "b";
    fs::create_directories(options.data);
    WriteSettings(Json{{"cloudFolder", shared}}.dump());
    OpenMap();
    Quit();
    clock.Advance(1h);  // what the other device sets is newer
    UseDevice("a");
    driver->SetCloud("Coins", 125);
    driver->SetCloud("Level", 16);
    driver->SetCloud("Name", "Zed");
    Quit();

    options.data = folder.Path() / "b";
    Launch();
    WaitForCurtain();
    EXPECT_TRUE(playtest::PointOf("level1/avatar"));
    Tap("settings");
    Tap("cloudsave");
    EXPECT_TRUE(Shows("125") && Shows("Zed"));
    // With Level at 16, the avatar stands on level17, which is unlocked, while level18 is not.
    EXPECT_TRUE(playtest::PointOf("level17/avatar") && playtest::PointOf("level17/pivot/unlocked"));
    EXPECT_FALSE(playtest::PointOf("level18/pivot/unlocked") || playtest::PointOf("england/cloud"));
    // The close button goes back to the merged name, not to the one that the window opened with.
    Tap("close");
    EXPECT_EQ(V::Name.Get(), "Zed");
    EXPECT_TRUE(Shows("Zed"));
}

TEST_F(CloudTest, AMergeLeavesTheSoundSwitchesAsTheyWereTapped) {
    UseDevice("a");
    driver->SetPreference("music", 1);  // as an earlier save left it
    Tap("settingsTab");                 // of the first run's profile
    Tap("music");
    platform::ReplaceFile(shared / kOtherDevice, R"({"Coins": {"net": 10, "others": {}}})");
    Wait(11);
    // The 10 coins show that the merge did happen; otherwise the check of the music switch would
    // prove nothing.
    EXPECT_EQ(Coins(), 35);
    EXPECT_FALSE(Player::player->music);
}

TEST_F(CloudTest, WithoutAFolderTheSwitchNeverSignsIn) {
    OpenMap();
    Tap("settings");
    Tap("cloudsave");
    // The wish is stored all the same, even though there is nothing to sign in to.
    EXPECT_EQ(Prefs().GetInt("CloudSave"), 1);
    EXPECT_FALSE(V::Store().IsSignedIn());
}

}  // namespace
