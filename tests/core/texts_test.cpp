/*
 * Checks the sheets of texts and levels that are built into the game. The first tests read rows
 * directly, the next ones go through the look-up that depends on country and language, and the
 * last ones count rows and empty cells to notice lost content. Tests that only read sheets need no
 * running game and so use no fixture.
 */
#include "content/england/england.h"
#include "content/italy/italy.h"
#include "content/usa/usa.h"
#include "support/game_test.h"

using namespace testing;

namespace {

using TextsTest = GameTest;

TEST(Sheets, AreReadByPositionKeyAccessorAndEnumerator) {
    EXPECT_EQ(Data::lang().Item("watchad"), &Data::lang().watchad());
    EXPECT_NE(&Data::lang().watchad01(), &Data::lang().watchad());
    // An unknown key gives null, whereas a position past the end, such as 8 in a sheet of 8 rows,
    // throws.
    EXPECT_EQ(Data::lang().Item("Hint"), nullptr);
    EXPECT_EQ(Data::bank().comquennwickqv110().loot, 120);
    EXPECT_EQ(USA::dialogs().intro03().talk, "intro_3");
    EXPECT_EQ(Italy::lang().trafficCone().en, "Traffic cone");
    EXPECT_THROW(Data::volumes().Item(8), std::out_of_range);
    EXPECT_THAT(Data::volumes().labels, ElementsAre("int id", "string prefix", "int count", "int[] order"));

    auto volumes = Data::volumes().GetEnumerator();
    // The enumerator starts before the first row, so Current throws until MoveNext has been
    // called. After the last row it stays there, which is why "spain" can still be read.
    EXPECT_THROW(volumes.Current(), std::out_of_range);
    int walked = 0;
    while (volumes.MoveNext()) ++walked;
    EXPECT_EQ(walked, 8);
    EXPECT_EQ(volumes.Current().prefix, "spain");
}

TEST(Sheets, LevelsRunThroughTheVolumesInPlayOrder) {
    EXPECT_EQ(Level::At(0)->SceneName(), "usa2");
    EXPECT_EQ(Level::At(17)->SceneName(), "england3");
    // There are 105 levels, at positions 0 to 104; positions outside give an empty result instead
    // of throwing.
    EXPECT_EQ(Level::At(104)->SceneName(), "italy15");
    EXPECT_FALSE(Level::At(105));
    EXPECT_FALSE(Level::At(-1));
}

TEST_F(TextsTest, TheCurrentCountryIsAskedFirstInThePlayersLanguage) {
    Launch();
    // "usa" has its own "victory"; "spain" has none and gets the shared text. An empty cell,
    // ho10_axe in Dutch, stays empty, while a key that is not found, ho1_ankh, is shown as the key
    // itself.
    const struct {
        const char *volume, *lang, *key, *text;
    } cases[] = {
        {"usa", "en", "victory", "You win!"},   {"", "en", "victory", "Victory!"},
        {"spain", "en", "victory", "Victory!"}, {"usa", "fr", "msgboxok", "D'accord"},
        {"usa", "jp", "round", "Round"},        {"usa", "nl", "ho10_axe", ""},
        {"usa", "en", "ho1_ankh", "ho1_ankh"},  {"france", "fr", "scene_ho11_name", "Agréable"},
    };
    for (const auto& c : cases) {
        LocalizedString::volume() = c.volume;
        Player::player->lang = c.lang;
        EXPECT_EQ(Localize(c.key), c.text) << c.volume << " " << c.lang << " " << c.key;
    }
    // With true as the second argument an unknown key gives an empty text in place of the key.
    EXPECT_EQ(LocalizedString::Localize("no such key", true), "");
}

TEST_F(TextsTest, AWorkbookIsBuiltAtItsFirstLookUp) {
    // Once built, a workbook stays so for the process, and earlier tests may have built some. This
    // style runs the test program anew for the death test.
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process, whatever ran before
    const auto builtLate = [this] {
        OpenMap();
        const bool early = England::IsBuilt();
        LocalizedString::volume() = "england";
        Localize("play");
        Quit();
        // _exit runs no destructors, so the fixture would leave its folder behind.
        fs::remove_all(folder.Path());
        return !early && England::IsBuilt() && !Italy::IsBuilt();
    };
    // The exit code is the answer turned into a number: 1 means that the workbook was built late,
    // and 0 fails the test.
    EXPECT_EXIT(_exit(builtLate()), ExitedWithCode(1), "");
}

TEST(Content, EverySheetHasItsRowsAndEveryCellItsText) {
    const std::map<std::string, size_t> lengths = {{"usa", 1090},   {"england", 1059}, {"australia", 1059},
                                                   {"japan", 1058}, {"mexico", 1064},  {"france", 1090},
                                                   {"italy", 1508}};
    for (const auto& [country, length] : lengths) {
        const Json rows = playtest::SheetRows(country)["rows"];
        EXPECT_EQ(rows.size(), length) << country;
        int empty = 0, untranslated = 0;
        for (const Json& row : rows) {
            // Counts cells, not rows: six rows without text in four languages make the 24 expected
            // for Italy.
            for (const char* lang : {"en", "fr", "de", "nl"}) empty += row[lang] == "" || row[lang] == "?";
            untranslated += row["fr"] == row["en"] && row["de"] == row["en"] && row["nl"] == row["en"];
        }
        // The USA has two empty Dutch cells, and Italy six rows that were never given a text.
        EXPECT_EQ(empty, country == "usa" ? 2 : country == "italy" ? 24 : 0) << country;
        // Place names, "Pizza" and the like are the same everywhere.
        EXPECT_LT(untranslated, length / 8) << country;
    }
    std::set<std::string_view> names;
    // The set drops repeats, so the 400 below counts different names.
    for (const auto& row : Data::names()) names.insert({row.female, row.male});
    EXPECT_EQ(names.size(), 400);
}

TEST(Content, ACellKeepsItsTextExactlyAsWritten) {
    struct Cell {
        const char *sheet, *id, *lang, *text;
    };
    for (const auto& [sheet, id, lang, text] : {Cell{"france", "ho4_bee", "nl", "Bij   "},  // blanks and all
                                                Cell{"australia", "ho6_recycle", "nl", "Recycle"}}) {
        const Json rows = playtest::SheetRows(sheet)["rows"];
        const auto row = std::ranges::find_if(rows, [&](const Json& r) { return r["id"] == id; });
        // Ends the test here when the row is gone, since the next line would otherwise read past
        // the last one.
        ASSERT_NE(row, rows.end()) << id;
        EXPECT_EQ((*row)[lang], text) << id;
    }
}

}  // namespace
