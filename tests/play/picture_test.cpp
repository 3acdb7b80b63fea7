/*
 * Plays single pictures through the test driver and checks the rules for finding, listing,
 * labelling, hints and zoom. A test opens the map, starts a match or loads a scene, acts on it,
 * lets game time pass with Wait, and then reads the scene, the coins or the texts on screen. The
 * helpers go through the game's static pointers at each call, so a picture or match has to be
 * running first.
 */
#include <numeric>

#include "play/picture/ho_interface.h"
#include "support/game_test.h"

using namespace testing;

namespace {

class PictureTest : public GameTest {
protected:
    static Node& Picture() { return HO::HiddenObjectScene::ho->GetNode(); }
    static int Score() { return Matchmaking::instance->gamePlayers.front()->score; }
    static std::string Label(const std::string& object) { return HO::GetItemName(Picture().name, object); }
};

TEST_F(PictureTest, OnlyTheFirstSixCanBeFoundAndQuickFindsScoreDouble) {
    OpenMap(9);
    StartMatch(0);
    const std::string first = Listed().front(), seventh = Player::player->items[6]->name;
    for (int tap = 0; tap < 5; ++tap) Tap(seventh);
    EXPECT_EQ(Score(), 0);
    EXPECT_FALSE(HO::HOInterface::IsVisibleWrongWindow());
    EXPECT_THAT(Texts(), AllOf(Contains(Label(first)), Not(Contains(Label(seventh)))));

    Wait(7);
    Tap(first);
    Tap(first);
    EXPECT_EQ(Score(), 1);
    EXPECT_EQ(Picture().Find(first + "_shadow"), nullptr);
    Wait(6.8);
    EXPECT_THAT(Texts(), AllOf(Contains(Label(seventh)), Not(Contains(Label(first)))));
    Tap(seventh);
    EXPECT_EQ(Score(), 3);
}

TEST_F(PictureTest, TheMascotIsRemovedAndUsesUpACollectionMark) {
    OpenMap();
    for (const auto& [level, drops] : {std::pair{0, 3}, std::pair{15, 4}}) {
        StartMatch(level);
        EXPECT_EQ(Picture().Find("vornel"), nullptr);
        WinRound();
        const std::vector<int> counters = ReadCollections();
        // Dividing first picks the group of counters: level 0 starts at 0, level 15 at one whole
        // kItemsPerCollection.
        const auto shelf = counters.begin() + level / 15 * kItemsPerCollection;
        EXPECT_EQ(std::accumulate(shelf, shelf + kItemsPerCollection, 0), drops);
        EXPECT_EQ(std::ranges::count(CloudVariables::Collections.Get(), ','), 40);
    }
}

TEST_F(PictureTest, SizeAndPlaceDecideWhatCanBeListed) {
    const struct {
        Vec2 size, at;
        bool phone, tablet;
    } cases[] = {{{70, 30}, {630, -330}, true, true},
                 {{40, 50}, {}, false, false},
                 {{90, 27}, {}, false, true},
                 {{80, 80}, {631, 0}, false, false},
                 {{80, 80}, {0, -335}, false, true}};
    Launch();
    for (const auto& c : cases) {
        Node object("thing", nullptr);
        object.Sized(c.size.x, c.size.y).At(c.at.x, c.at.y);
        // Eligibility depends on the screen, so it is asked after each resize: the 90 by 27 object
        // passes only at 1024x768.
        World::Current().Resize({1920, 1080});
        EXPECT_EQ(HO::ObjectRules().IsEligible(object), c.phone);
        World::Current().Resize({1024, 768});
        EXPECT_EQ(HO::ObjectRules().IsEligible(object), c.tablet);
    }
}

TEST_F(PictureTest, RemoteSettingsRemoveOrBarObjects) {
    // The minus takes apple out of usa2 together with its shadow, the plain entry leaves harp in
    // the picture but ineligible, and the entry for usa6 does not touch the whale in usa2.
    WriteSettings(R"({"remoteSettings": {"RemovedItems": "-usa2:apple;usa2:harp;-usa6:whale"}})");
    OpenMap();
    driver->Load("usa2");
    EXPECT_FALSE(Picture().Find("apple") || Picture().Find("apple_shadow"));
    EXPECT_FALSE(HO::ObjectRules().IsEligible(Picture().Child("harp")));
    EXPECT_TRUE(HO::ObjectRules().IsEligible(Picture().Child("whale")));
}

TEST_F(PictureTest, LabelsAreMadeOfCharactersAndAreNeverBlank) {
    OpenMap();
    driver->Load("usa10");
    Player::player->lang = "nl";
    EXPECT_EQ(Label("axe"), "Axe");
    EXPECT_EQ(Label("éléphant"), "Éléphant");

    Player::player->playmode = kShuffledNames;
    std::set<std::string> orders;
    // The letters allow 120 x 24 = 2880 orders, so few of the 20 labels should repeat. insert
    // returns the element whether or not it is new, so a repeated order is checked too.
    for (int i = 0; i < 20; ++i) {
        const std::vector<std::string> words = Split(*orders.insert(Label("äpfel grün")).first, ' ');
        EXPECT_THAT(Characters(words.at(0)), UnorderedElementsAre("Ä", "p", "f", "e", "l"));
        EXPECT_THAT(Characters(words.at(1)), UnorderedElementsAre("g", "r", "ü", "n"));
    }
    EXPECT_GT(orders.size(), 10);
}

TEST_F(PictureTest, AHintCostsTenCoinsAndLastsUntilItsObjectIsFound) {
    OpenMap();
    StartMatch(0);
    driver->SetCloud("Coins", 7);
    Tap("panel/hint");
    EXPECT_THAT(Texts(), IsSupersetOf({"You still need", "3"}));
    Back();

    // Stored hints turn into ten coins each before the price is taken: 7 + 30 - 10 = 27.
    driver->SetCloud("Hints", 3);
    Tap("panel/hint");
    EXPECT_EQ(Coins(), 27);
    EXPECT_EQ(CloudVariables::Hints.Get(), 0);
    Wait(3);
    const Vec2 ring = Picture().Child("hint").position;
    // The ring lies on the object that the hint picked, so comparing positions tells which one to
    // tap.
    for (const std::string& name : Listed()) {
        if (Picture().Child(name).position == ring) Tap(name);
    }
    Wait(1.1);
    EXPECT_EQ(Picture().Find("hint"), nullptr);
    EXPECT_THAT(Events(), IsSupersetOf({"NoHints", "Hint0"}));
}

TEST_F(PictureTest, TheZoomIsBoughtOnceAndNoPanShowsAnEdgeOrCountsAsAMisclick) {
    OpenMap();
    StartMatch(0);
    for (const Vec2 screen : {Vec2{1280, 720}, {1024, 768}, {1400, 1020}, {2560, 1080}, {3840, 2160}}) {
        World::Current().Resize(screen);
        Wait(0.1);
        const auto coversFrame = [] {
            const Rect frame = Picture().Parent()->WorldBounds();
            return Picture().WorldBounds().Intersect(frame) == frame && frame.Intersect({{}, Screen()}) == frame;
        };
        EXPECT_TRUE(coversFrame()) << screen.x;
        Tap("notimer");
        for (const Vec2 to : {Vec2{-1, -1}, {2, -1}, {2, 2}, {-1, 2}}) {
            driver->Drag(screen / 2, screen * to);
            // Each drag ends a full screen past the edge, so the pan stops at its limit, 375 on
            // every screen size.
            EXPECT_EQ(std::abs(Picture().position.x), 375);
            EXPECT_TRUE(coversFrame()) << screen.x;
        }
        Tap("notimer");
    }
    EXPECT_FALSE(HO::HOInterface::IsVisibleWrongWindow());
    // Ten presses cost a single charge of 20: the 25 coins at the start come down to 5.
    EXPECT_EQ(Coins(), 5);
}

TEST_F(PictureTest, TheZoomButtonShowsWhichWayAPressGoes) {
    OpenMap();
    StartMatch(0);
    const auto look = [] { return Root("overlay").Get<Image>("panel/notimer/icon").sprite.name; };
    EXPECT_EQ(look(), "zoom");
    Tap("notimer");
    EXPECT_EQ(look(), "zoom-out");
    Tap("notimer");
    EXPECT_EQ(look(), "zoom");
    Tap("notimer");
    driver->SetCloud("Coins", 10);
    Tap("panel/hint");  // which zooms out
    EXPECT_EQ(look(), "zoom");
}

}  // namespace
