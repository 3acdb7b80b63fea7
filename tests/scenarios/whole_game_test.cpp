/*
 * Checks that a player can get through all the levels and that the pictures hold up on the way.
 * One test plays from the first launch to the closing message, with progress carried across
 * restarts; another reloads each picture until its eligible objects have been tapped; a third
 * tries every object's name in a list slot in four languages. Levels run from 0 to 104, in seven
 * groups of 15, and Level::At turns a number into a scene.
 */
#include "play/picture/object_list.h"
#include "support/game_test.h"

using namespace testing;

namespace {

class WholeGame : public GameTest {
protected:
    // Answers whatever the map has to say, until its play button is free.
    void ClearTheMap() {
        WaitForCurtain();
        // One window may follow another, so each tap starts the count again: the loop ends 2.5
        // seconds after the last tap.
        for (int quiet = 0; quiet < 5; ++quiet) {
            for (const char* button : {"ok", "close"}) {
                if (!CanTap(button)) continue;
                Tap(button);
                quiet = 0;
            }
            Wait(0.5);
        }
    }
};

TEST_F(WholeGame, AllLevelsArePlayedFromAFirstLaunchToTheLastMessage) {
    Launch();
    Tap("accept");
    for (int level = 0; level < 105; ++level) {
        WaitForCurtain();
        ASSERT_EQ(Scene(), Level::At(level)->SceneName());
        WinMatch();
        ASSERT_EQ(CloudVariables::Level.Get(), level + 1);
        if (Shows("5 stars")) Tap("cancel");
        Tap("victoryContinue");
        // After levels 14, 29 and so on up to 104 the game is restarted and goes on from the map;
        // otherwise victoryContinue leads straight to the next level.
        if (level % 15 != 14) continue;
        Launch();
        ClearTheMap();
        Tap("play");
    }
    EXPECT_TRUE(Shows("More updates coming soon."));
    // 950 experience gives 1 + int(sqrt(9)) = 4, and reaching 4 has paid ten coins three times, so
    // 55 coins.
    EXPECT_EQ(CloudVariables::Lvl.Get(), 1 + int(std::sqrt(CloudVariables::Exp.Get() / 100)));
    EXPECT_EQ(Coins(), 25 + 10 * (CloudVariables::Lvl.Get() - 1));
}

class EveryPicture : public GameTest, public WithParamInterface<std::tuple<int, Vec2>> {
protected:
    static bool IsWithinFrame(const playtest::PictureObject& object) {
        const Rect frame = HO::HiddenObjectScene::ho->GetNode().Parent()->WorldBounds();
        // The box is taken after the node's transform, so an object is measured as it stands in
        // the picture.
        const Rect drawn = HO::HiddenObjectScene::ho->GetNode()
                               .Child(object.name)
                               .WorldTransform()
                               .Bounds(HO::HiddenObjectScene::ho->GetNode().Get<Image>(object.name).DrawnRect());
        return drawn.Intersect(frame) == drawn;
    }

    // Loads the picture again and again, as rounds would, until every eligible object has been found by a tap.
    void TapThrough(const std::string& scene) {
        driver->Load(scene);
        std::set<std::string> left;
        for (const auto& object : playtest::Objects()) {
            if (object.eligible) left.insert(object.name);
            EXPECT_TRUE(IsWithinFrame(object)) << scene << " " << object.name;
        }
        EXPECT_GE(left.size(), 45) << scene;
        for (int load = 0; !left.empty(); ++load) {
            // Which objects get listed can differ from load to load, so each has up to 40 loads to
            // come up.
            ASSERT_LT(load, 40) << scene << " never lists " << *left.begin();
            for (; !Listed().empty(); Wait(1.2)) {
                for (const std::string& name : Listed()) {
                    Tap(name);
                    ASSERT_THAT(Listed(), Not(Contains(name))) << scene;
                    left.erase(name);
                }
            }
            driver->Load(scene);
        }
    }
};

TEST_P(EveryPicture, HasEnoughObjectsAndATapFindsEach) {
    const auto [volume, screen] = GetParam();
    options.screen = screen;
    OpenMap();
    // Volume 6 and level 14 give 6 * 15 + 14 = 104, the last level.
    for (int level = 0; level < 15; ++level) TapThrough(Level::At(volume * 15 + level)->SceneName());
}

INSTANTIATE_TEST_SUITE_P(Countries, EveryPicture, Combine(Range(0, 7), Values(Vec2{1920, 1080}, Vec2{1024, 768})));

TEST_F(WholeGame, EveryObjectsNameFitsItsSlotInEveryLanguage) {
    OpenMap();
    for (int level = 0; level < 105; ++level) {
        driver->Load(Level::At(level)->SceneName());
        const auto slots = playtest::ShownTexts();
        // The slot is known by its parent node, which bears the listed object's name. This one
        // text is then refilled with each name and measured.
        Text& slot =
            **std::ranges::find(slots, Listed().front(), [](Text* text) { return text->GetNode().Parent()->name; });
        for (const auto& object : playtest::Objects()) {
            for (const char* lang : {"en", "fr", "de", "nl"}) {
                Player::player->lang = lang;
                slot.text = HO::GetItemName(HO::HiddenObjectScene::ho->GetNode().name, object.name);
                EXPECT_FALSE(slot.Layout().cut) << Scene() << ": " << slot.text;
            }
        }
    }
}

}  // namespace
