/*
 * Checks how the saved game comes through trouble on the disk: damaged files, a crash, no free
 * space, a read-only folder, and settings, assets or stored values that do not fit. A test of
 * damage runs the game, quits it, rewrites files in the data folder and starts it again, then
 * compares what was restored, logged and set aside. The database, its backup and its write-ahead
 * log belong together, so staging a crash puts all three back. The full disk is a limit on the
 * whole process and has to be lifted before a save can be expected.
 */
#include <sys/resource.h>

#include <csignal>
#include <fstream>

#include "services/purchases/store.h"
#include "support/game_test.h"

using namespace testing;
using platform::SaveFile;

namespace {

class StorageTest : public GameTest {
protected:
    // What a failed start says.
    std::string LaunchError() {
        // A start that succeeds gives an empty text, which holds none of the expected words, so
        // the caller's check then fails.
        try {
            Launch();
            return "";
        } catch (const std::exception& error) {
            return error.what();
        }
    }

    // A file may then grow no further, as on a full disk.
    void FillDisk() {
        // SIGXFSZ is ignored before the limit falls, because its default action ends the process;
        // a write then merely fails. Only the soft limit becomes 0: without privileges a lowered
        // hard limit could not be raised again.
        getrlimit(RLIMIT_FSIZE, &limit_);
        const rlimit full{0, limit_.rlim_max};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
    }
    // Needs FillDisk first: limit_ starts zeroed, and applying it like that would bring the hard
    // limit down to 0 too.
    void FreeDisk() const { setrlimit(RLIMIT_FSIZE, &limit_); }

    // Reads the file, so a report that is queued only in memory is not counted.
    size_t Queued() const { return Json::parse(DataFile("charges.sch"))["contents"].size(); }

    // The backup and the log have this path with ".backup" or "-wal" added.
    fs::path save = folder.Path() / SaveFile::kName;

private:
    rlimit limit_{};
};

TEST_F(StorageTest, AFrameThatWroteNothingTouchesNoDisk) {
    OpenMap();
    // Lets the writes of the start settle. The log is compared as well, since SQLite puts changes
    // there before they reach the file.
    Wait(3);
    const std::string before = DataFile("save.sqlite") + DataFile("save.sqlite-wal");
    Wait(30);
    EXPECT_TRUE(before == DataFile("save.sqlite") + DataFile("save.sqlite-wal"));
}

TEST_F(StorageTest, TheFolderIsPrivateAndTakesOneCopyOfTheGame) {
    options.data /= "new";
    Launch();
    for (const fs::path& path : {options.data, options.data / SaveFile::kName, options.data / "charges.sch",
                                 options.data / platform::Journal::kName}) {
        // The mask keeps the read, write and execute bits of group and others; a single one left
        // makes the result differ from none.
        EXPECT_EQ(fs::status(path).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none)
            << path;
    }
    // The game launched above is still running and holds the folder, so opening it a second time
    // has to throw.
    EXPECT_THAT([&] { platform::DataFolder(options.data, ""); },
                ThrowsMessage<std::runtime_error>(HasSubstr("another copy")));
}

TEST_F(StorageTest, ADamagedSaveIsSetAsideAndTheLastGoodCopyTakesItsPlace) {
    OpenMap(7);
    Quit();
    const std::string good = DataFile(SaveFile::kName);
    std::string altered = good;
    // Turns each "Ada" into "Oda". The length and layout stay as they were, so only a check of the
    // contents can tell this file from a good one. The search ends because a changed name no
    // longer matches.
    for (size_t at = 0; (at = altered.find("Ada", at)) != std::string::npos;) altered[at] = 'O';
    int number = 0;
    // An empty file, the first half of a good one, 9000 bytes that are no database, and the
    // altered name. Each round needs the backup to have outlived the one before.
    for (const std::string& damaged :
         {std::string(), good.substr(0, good.size() / 2), std::string(9000, 'x'), altered}) {
        platform::ReplaceFile(save, damaged);
        log.text.clear();
        Launch();
        EXPECT_EQ(CloudVariables::Level.Get(), 7);
        EXPECT_EQ(CloudVariables::Name.Get(), "Ada");
        EXPECT_THAT(log.text, HasSubstr(save.string()));
        // Earlier damaged files stay, so the number runs from 1 to 4. Comparing inside EXPECT_TRUE
        // keeps the binary contents out of a failure's message.
        EXPECT_TRUE(DataFile(fmt::format("save.sqlite.damaged-{}", ++number)) == damaged) << number;
        EXPECT_FALSE(fs::exists(fmt::format("{}.damaged-{}-wal", save.string(), number)));
        Quit();
    }
}

// A win, then the files as a kill would leave them: the log holds all that was saved since the start.
TEST_F(StorageTest, ALogDamagedAfterACrashIsSetAsideWithItsFileAndTheLogSaysSo) {
    OpenMap();
    StartMatch(0);
    WinMatch();
    // Read while the game still runs: a proper quit would leave other files than a crash does.
    const std::string file = DataFile(SaveFile::kName), backup = DataFile("save.sqlite.backup"),
                      wal = DataFile("save.sqlite-wal");
    // Longer than one database page, so there is at least one frame to damage.
    ASSERT_GT(wal.size(), 4096);
    Quit();
    // Call it only while no game runs, since it swaps the files beneath it. The text log is
    // emptied so that it speaks of this start alone.
    const auto crashWith = [&](const std::string& crashedLog) {
        platform::ReplaceFile(save, file);
        platform::ReplaceFile(save.string() + ".backup", backup);
        platform::ReplaceFile(save.string() + "-wal", crashedLog);
        log.text.clear();
        Launch();
    };
    // First the intact log: the win is in it, so level 1 comes back and nothing is set aside.
    crashWith(wal);
    EXPECT_EQ(CloudVariables::Level.Get(), 1);
    EXPECT_FALSE(fs::exists(save.string() + ".damaged-1"));

    // One byte changed: in the header, in the first frame's salt, in the last frame's page.
    int number = 0;
    // The header takes 32 bytes and a frame's salt begins 8 bytes into the frame, so offset 41 is
    // the salt's second byte. The last 100 bytes lie well inside a page of 4096.
    for (const size_t at : {size_t(17), size_t(32 + 9), wal.size() - 100}) {
        std::string damaged = wal;
        // Flipping one bit changes the byte whatever its value was.
        damaged[at] ^= 0x20;
        crashWith(damaged);
        const std::string kept = fmt::format("save.sqlite.damaged-{}", ++number);
        SCOPED_TRACE(kept);
        EXPECT_THAT(log.text, AllOf(HasSubstr(save.string() + "-wal: its "), HasSubstr(kept + " with its log")));
        // The file was sound, yet it is kept together with its log under one number, both byte for
        // byte.
        EXPECT_TRUE(DataFile(kept) == file && DataFile(kept + "-wal") == damaged);
        EXPECT_EQ(CloudVariables::Name.Get(), "Ada");
        Quit();
    }
    for (const auto& entry : fs::directory_iterator(folder.Path()))
        EXPECT_FALSE(entry.path().string().ends_with("-wal") && fs::is_empty(entry)) << entry.path();
}

// Once the log has been folded into the file, SQLite writes it again from its start, over frames of the pass before.
TEST_F(StorageTest, ALogThatSQLiteBeganAgainIsNotTakenForADamagedOne) {
    OpenMap();
    // Pushes the log past 6 MiB. The smaller writes that follow cover only its beginning, so old
    // frames remain at the end.
    driver->SetPreference("bulk", std::string(6 << 20, 'x'));
    driver->SetPreference("bulk", "");
    StartMatch(0);
    WinMatch();
    const std::string file = DataFile(SaveFile::kName), wal = DataFile("save.sqlite-wal");
    // A frame is a header of 24 bytes and one page.
    constexpr size_t kFrame = 24 + 4096;
    ASSERT_GT(wal.size(), 6 << 20);
    // Bytes 16 to 23 of the log's header hold the current salts, and bytes 8 to 15 of a frame hold
    // those it was written with. If they were equal, the log would have no leftover frames and the
    // test would prove nothing.
    ASSERT_NE(wal.substr(wal.size() - kFrame + 8, 8), wal.substr(16, 8)) << "the last frame is not left from before";
    Quit();
    platform::ReplaceFile(save, file);
    platform::ReplaceFile(save.string() + "-wal", wal);
    Launch();
    EXPECT_EQ(CloudVariables::Level.Get(), 1);
    EXPECT_THAT(log.text, Not(HasSubstr("damaged")));
}

TEST_F(StorageTest, WithNoGoodCopyEitherItSaysSoAndKeepsBoth) {
    OpenMap(7);
    Quit();
    platform::ReplaceFile(save, "garbled");
    platform::ReplaceFile(save.string() + ".backup", "garbled too");
    Launch();
    EXPECT_THAT(log.text, HasSubstr("starts anew"));
    // The joined contents also fix the order: the save is set aside first, as 1, and then the
    // backup, as 2.
    EXPECT_EQ(DataFile("save.sqlite.damaged-1") + DataFile("save.sqlite.damaged-2"), "garbledgarbled too");
}

TEST_F(StorageTest, OnAFullDiskTheGamePlaysOnAndSavesWhenItCan) {
    OpenMap();
    FillDisk();
    Launch();
    StartMatch(0);
    WinMatch();
    FreeDisk();
    EXPECT_THAT(log.text, HasSubstr("Cannot save"));
    Wait(6);
    EXPECT_THAT(log.text, HasSubstr("Saving works again"));
    // Starting again shows that the win was read from the disk and not from memory.
    Launch();
    EXPECT_EQ(CloudVariables::Level.Get(), 1);
}

TEST_F(StorageTest, APurchaseOnAFullDiskKeepsItsReportOnceSpaceReturns) {
    OpenMap();
    // The disk is full only around the purchase, so both the coins and the report first fail to be
    // written.
    const auto buyOnAFullDisk = [this] {
        FillDisk();
        Use<Larkspan::Store>().Purchase("com.quennwick.qv20");
        Wait(0.1);
        Tap("buy");
        Wait(1);
        FreeDisk();
    };
    buyOnAFullDisk();
    Wait(6);
    EXPECT_EQ(Queued(), 1);
    EXPECT_THAT(log.text, HasSubstr("charges.sch is saved again"));

    // Leaving before the queue tries again: the saved game kept the report with the coins.
    buyOnAFullDisk();
    Launch();
    EXPECT_EQ(Coins(), 65);
    // One report was already in the queue's file; the second can only have come out of the saved
    // game.
    EXPECT_EQ(Queued(), 2);
}

TEST_F(StorageTest, TheCloudDeviceIdStaysWithItsMachineAndACopyElsewhereMakesItsOwn) {
    // Each call opens the folder afresh and commits before closing, so the next call sees only
    // what reached the disk.
    const auto open = [&](const std::string& machine) {
        SaveFile file(folder.Path());
        const SaveFile::Device device =
            machine.empty() ? SaveFile::Device{file.Id("device"), ""} : file.DeviceId(machine);
        file.Commit(0);
        return std::pair(device.id, device.former);
    };
    const auto [first, none] = open("");  // as a folder from before machines were noted
    // The first machine to be noted takes over the id that is already there.
    EXPECT_EQ(open("one"), std::pair(first, none));
    EXPECT_EQ(open("one"), std::pair(first, none));
    // Another machine gets a new id and is told the one before. Asking again gives the same pair,
    // so the former id is stored too.
    const auto second = open("two");
    EXPECT_THAT(second, Pair(Not(first), first));
    EXPECT_EQ(open("two"), second);
}

TEST_F(StorageTest, AReadOnlyFolderStopsTheStartWithItsName) {
    fs::permissions(folder.Path(), fs::perms::owner_write, fs::perm_options::remove);
    // Root is not bound by permission bits, so the start runs under an unprivileged user. The real
    // user stays root, which allows the way back, and that comes before the check of the message.
    const bool root = geteuid() == 0;
    ASSERT_TRUE(!root || seteuid(65534) == 0);
    const std::string error = LaunchError();
    ASSERT_TRUE(!root || seteuid(0) == 0);
    EXPECT_THAT(error, HasSubstr("cannot write to the data folder " + folder.Path().string()));
}

TEST_F(StorageTest, BadSettingsStopTheStartAndNameTheFileAndTheKey) {
    // The text of the settings file, and what the message has to contain besides the file's name.
    // The last two share a key but differ in the reason: one path is absent, the other is a
    // directory.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"cloudFolder": )", "parse error"},
        {"[]", "JSON object"},
        {R"({"colour": 1})", "colour"},
        {R"({"openLinks": "yes"})", "openLinks"},
        {R"({"networkTimeUrl": "http://example.com"})", "networkTimeUrl"},
        {R"({"backendHost": "example.com/elsewhere?"})", "backendHost"},
        {R"({"remoteSettings": {"BotIq": 2}})", "BotIq"},
        {R"({"caFile": "/no/such/ca.pem"})", R"("caFile" names /no/such/ca.pem, which does not exist)"},
        {R"({"caFile": "/"})", R"("caFile" names /, which cannot be read)"},
    };
    for (const auto& [json, named] : cases) {
        WriteSettings(json);
        EXPECT_THAT(LaunchError(), AllOf(HasSubstr("settings.json"), HasSubstr(named)));
    }
}

TEST_F(StorageTest, AMissingOrDamagedAssetIsNamed) {
    // The game now looks in a folder of links to the real assets, so removing one there leaves the
    // real file alone.
    const fs::path real = std::exchange(options.assets, folder.Path() / "assets");
    for (const auto& entry : fs::recursive_directory_iterator(real)) {
        const fs::path link = options.assets / entry.path().lexically_relative(real);
        fs::create_directories(link.parent_path());
        if (entry.is_regular_file()) fs::create_symlink(entry, link);
    }
    for (const char* asset : {"pictures/usa6.jpg", "pictures/usa10.json", "sound/music/menu.ogg", "video/advert.ogv"}) {
        fs::remove(options.assets / asset);
    }
    platform::ReplaceFile(options.assets / "pictures/usa1.json", "{");
    OpenMap();
    EXPECT_THAT(log.text, AllOf(HasSubstr("menu.ogg"), HasSubstr("advert.ogv")));
    // The load itself passes; the missing picture is reported only when the scene is to be drawn.
    driver->Load("usa6");
    EXPECT_THAT(driver->Execute("shot /dev/null").value("error", ""), HasSubstr("usa6.jpg"));
    // One description is gone and the other is cut short; both errors have to name the file.
    for (const std::string scene : {"usa10", "usa1"}) {
        Launch();
        EXPECT_THAT(driver->Execute("load " + scene).value("error", ""), HasSubstr(scene + ".json"));
    }
}

TEST_F(StorageTest, StoredValuesThatDoNotFitCountAsAbsent) {
    OpenMap();
    // Twenty nines are about 1e20, more than a 64-bit integer holds.
    for (const char* key : {"tournamentStartTime", "lastUpdateLeaderboard", "looseTime", "start"})
        driver->SetPreference(key, "99999999999999999999");
    // One bad entry does not cost the whole list: 777777 still leads it.
    driver->SetPreference("TournamentLeaderboard", "777777,x,");
    driver->SetPreference("Startusa2", -3);
    // The 3 is kept, the word counts as 0 of 17, and the 5 behind the long run of commas still
    // appears.
    driver->SetCloud("Collections", "3,many," + std::string(200, ',') + "5");
    driver->SetCloud("Avatar", 10);
    Launch();
    WaitForCurtain();
    EXPECT_EQ(Matchmaking::GetListOfAllPlayers(false).size(), 141);
    EXPECT_EQ(Matchmaking::GetListOfAllPlayers(false).front().score, 777777);
    Tap("collections");
    EXPECT_TRUE(Shows("3/16") && Shows("0/17") && Shows("5/18"));
    for (const char* logged : {"looseTime", "TournamentLeaderboard", "Collections", "Avatar"})
        EXPECT_THAT(log.text, HasSubstr(logged));
    // The rejected values must not get in the way of play either.
    StartMatch(0);
    WinMatch();
}

}  // namespace
