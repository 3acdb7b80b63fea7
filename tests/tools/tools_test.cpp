/*
 * Tests the tools around the game: the sheet reader, the picture baker and the playtest commands.
 * The sheet and baker tests write a small source file into the scratch folder, run the tool on it
 * and look for the expected words in its complaint or for stray pixels in its output. The playtest
 * test launches the game and works through the driver's text commands, whose JSON answers hold
 * either the state or an error.
 */
#include "baker/bake.h"
#include "baker/picture.h"
#include "sheets/generator.h"
#include "support/game_test.h"

using namespace testing;

namespace {

using ToolsTest = GameTest;

TEST_F(ToolsTest, AMalformedSheetIsReportedWithItsFileAndLine) {
    // Each bad row is paired with words its message must hold. The last one starts with a byte
    // that cannot occur in UTF-8.
    const std::pair<const char*, const char*> cases[] = {{"a\t1\t2\n", "3 cells"},
                                                         {"a\tone\n", "not an integer"},
                                                         {"\t1\n", "key is empty"},
                                                         {"a\\q\t1\n", "backslash"},
                                                         {"\xff\t1\n", "UTF-8"}};
    const fs::path file = folder.Path() / "bank.tsv";
    for (const auto& [row, problem] : cases) {
        baker::WriteFile(file, std::string("# updated 2021-03-17 07:14:03\nstring id\tint loot\nok\t1\n") + row);
        EXPECT_THAT([&] { sheets::ReadSheet(file); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("bank.tsv:4: "), HasSubstr(problem))));
    }
}

TEST_F(ToolsTest, TheBakerNamesEachBreachOfAPicturesRules) {
    const baker::Studio studio(PROJECT_ROOT);
    const auto check = [&](const std::string& content) -> std::string {
        baker::WriteFile(folder.Path() / "usa2.svg", "<svg viewBox='-740 -520 1480 1040'>\n" + content + "</svg>");
        try {
            const baker::Drawing drawing(studio, folder.Path() / "usa2.svg");
            return fmt::format("{}", fmt::join(CheckPicture(studio, RenderPicture(studio, drawing, "usa2")), "\n"));
        } catch (const std::exception& error) {
            return error.what();
        }
    };
    EXPECT_THAT(check("<foliage x='1'/>"), HasSubstr("line 2: <foliage>"));
    EXPECT_THAT(check("<filter/>"), HasSubstr("not allowed"));
    EXPECT_THAT(check("<object name='apple' sprite='appel' x='0' y='0' size='50'/>"),
                AllOf(HasSubstr("apple"), HasSubstr("no sprite \"appel\"")));
    // One picture breaks many rules at once. Apple and lime have centres 10 units apart at size
    // 50, so they overlap; harp at x 640 is 100 units from the right edge at 740; and the front
    // rectangle spans x -340 to -260 and y -5 to 75, which covers the zebra's centre at -300, 0.
    const std::string problems = check(R"(
        <object name="apple" sprite="apple" x="0" y="0" size="50"/>
        <object name="lime" sprite="apple" x="10" y="0" size="50"/>
        <object name="harp" sprite="harp" x="640" y="0" size="50"/>
        <object name="zebra" sprite="zebra" x="-300" y="0" size="50"/>
        <g id="front"><rect x="-340" y="-5" width="80" height="80"/></g>)");
    for (const char* breach :
         {"does not fill", "\"lime\" has the sprite of \"apple\"", "overlaps \"apple\"", "\"harp\" has its centre",
          "behind the front layer", "only 4 objects", "\"zebra\" has no row", "\"whale\" is missing"}) {
        EXPECT_THAT(problems, HasSubstr(breach));
    }
}

TEST_F(ToolsTest, PlaytestAnswersWithTheStateOrAnError) {
    Launch();
    for (const char* bad : {"", "fly", "wait", "wait -1", "tap nothing", "drag 1 2", "load spain1", "set cloud Gems 1",
                            "set cloud Coins \"x\"", "set pref a {", "sheet spain", "shot /no/such/folder.png"}) {
        // The command is added to the failure message, since the loop would not otherwise show
        // which one was accepted.
        EXPECT_TRUE(driver->Execute(bad).contains("error")) << bad;
    }
    driver->Execute("set pref lang \"de\"");
    driver->Execute("match 17");
    const Json state = driver->Execute("wait 12");
    EXPECT_EQ(state["scene"], "england3");
    EXPECT_EQ(state["round"], 0);
    EXPECT_EQ(state["curtain"], false);
    EXPECT_EQ(state["prefs"]["lang"], "de");
    EXPECT_EQ(state["listed"].size(), 6);
    for (const Json& object : state["objects"]) {
        // Finds the first listed object among those in the picture, to tap it by its coordinates
        // and not by its name.
        if (object["name"] != state["listed"][0]) continue;
        EXPECT_EQ(driver->Execute(fmt::format("tap {} {}", object["x"].dump(), object["y"].dump()))["cloud"]["Exp"], 2);
    }
    EXPECT_FALSE(driver->Execute("shot " + (folder.Path() / "shot.png").string()).contains("error"));
    // An empty or single-coloured screen would compress to far less than this.
    EXPECT_GT(DataFile("shot.png").size(), 500'000);
}

}  // namespace

// Some emoji draw shapes beyond their 128-unit box and rely on the box to clip them.
TEST_F(ToolsTest, ASceneSpriteDrawsNothingOutsideItsBox) {
    const baker::Studio studio(PROJECT_ROOT);
    baker::WriteFile(folder.Path() / "usa2.svg",
                     "<svg viewBox='-100 -100 200 200'><sprite name='emoji:package' x='0' y='0' size='100'/></svg>");
    const baker::Drawing drawing(studio, folder.Path() / "usa2.svg");
    // At one pixel a unit, the sprite of size 100 in the middle of 200 covers pixels 50 to 149.
    // The check below starts two pixels further out, which leaves room for smoothed edges.
    const baker::Bitmap bitmap = baker::RenderSvg(drawing.SvgWithout({}), 200, 200, 1);
    int outside = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            if ((x < 48 || x >= 152 || y < 48 || y >= 152) && bitmap.Sample(x, y).a > 0) ++outside;
    EXPECT_EQ(outside, 0);
}
