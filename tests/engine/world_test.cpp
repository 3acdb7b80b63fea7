/*
 * Checks the engine's world without a game: layout, drawing, component life cycle, routines, input
 * and text. A test builds nodes under one root, runs frames of 0.01 s and sends input events. What
 * happened is collected in a string to which probes, buttons and the scene loader append, so a
 * single comparison covers both the events and their order. Positions of nodes are in units of the
 * root, and input points are in pixels.
 */
#include "support/game_test.h"

using namespace testing;

namespace {

// Every letter is half a font size wide.
struct FixedFonts : Fonts {
    // The result is in font sizes: seven letters measure 3.5, which at size 20 is 70 units.
    float Measure(std::string_view line) override { return 0.5F * float(Characters(line).size()); }
};

// Notes the name of each node that is drawn.
struct DrawProbe : Component {
    explicit DrawProbe(std::string& to) : trace(&to) {}
    void Draw(const DrawContext& /*context*/) override { *trace += GetNode().name; }

    std::string* trace;
};

struct Probe : Component {
    explicit Probe(std::string& to) : trace(&to) {}
    void Awake() override { *trace += "a"; }
    void Start() override { *trace += "s"; }
    void Update() override { *trace += "u"; }

    std::string* trace;
};

class WorldTest : public Test {
protected:
    WorldTest() { world.Provide<Fonts>(fonts); }

    void Run(int frames) {
        for (; frames > 0; --frames) world.RunFrame(0.01F);
    }

    void Send(InputEvent event) {
        // One frame for each event, so the press and the release of a tap are handled in separate
        // frames.
        CurrentInput().Queue(std::move(event));
        Run(1);
    }

    void Tap(Vec2 point) {
        Send({InputEvent::Type::kPress, point});
        Send({InputEvent::Type::kRelease, point});
    }

    Node& AddButton(Node& parent, const std::string& name, Vec2 size) {
        Node& node = parent.AddChild(name).Sized(size.x, size.y);
        // The button needs a picture that catches taps, because a tap reaches it through that
        // picture.
        node.Add<Image>().catchesTaps = true;
        node.Add<Button>().onClick.Add([this, name] { trace += name; });
        return node;
    }

    // The fonts and the trace stand before the world because members are destroyed in reverse
    // order, and the world refers to both.
    FixedFonts fonts;
    std::string trace;
    World world{[this](const std::string& scene) { trace += scene; }, {1000, 500}, 1};
    // The root is 500 units wide on a screen of 1000 pixels, so one unit is two pixels until a
    // test resizes the world.
    Node& root = world.AddRoot("root", 0, {500, 100});
};

TEST_F(WorldTest, AnchorsFollowTheScreenAndDrawingAgreesWithThem) {
    Node& corner = root.AddChild("corner").AnchoredTo(kTopRight).Pivoted(kTopRight).At(-10, -10).Sized(40, 20);
    const Node& inner = corner.AddChild("inner").Stretched(5, 5).Add<Image>().GetNode();
    // At scale 2 the corner ends 20 pixels from the right and top edges and covers 900 to 980 by
    // 440 to 480; the inset of 5 units takes 10 pixels off each side.
    EXPECT_EQ(inner.WorldBounds(), (Rect{{910, 450}, {970, 470}}));
    // The scale is now 1, so the same units give half the pixels.
    world.Resize({500, 500});
    EXPECT_EQ(inner.WorldBounds(), (Rect{{455, 475}, {485, 485}}));
    EXPECT_EQ(world.Draw().quads.at(0).box, inner.WorldBounds());
}

TEST_F(WorldTest, APictureInStripsDrawsOnlyTheStripsInViewSideBySide) {
    Sprite wide;
    wide.size = {400, 100};
    wide.solid = true;
    wide.strips = {"a.jpg", "b.jpg", "c.jpg", "d.jpg"};
    wide.texture = wide.strips.front();
    // It begins at the middle of the screen and reaches well beyond its right edge.
    Node& node = root.AddChild("wide").AnchoredTo(kRight).Pivoted(kLeft).At(-250, 0).Sized(400, 100);
    node.Add<Image>().sprite = wide;
    const Rect box = node.WorldBounds();
    ASSERT_EQ(box.min.x, 500);

    const std::vector<Quad>& quads = world.Draw().quads;
    // The picture runs from 500 to 1300 pixels in strips of 200. The fourth would begin at 1100,
    // beyond the screen's 1000.
    ASSERT_EQ(quads.size(), 3U);
    for (size_t i = 0; i < quads.size(); ++i) {
        EXPECT_EQ(quads[i].texture, wide.strips[i]);
        EXPECT_EQ(quads[i].box.min.x, box.min.x + box.Size().x * float(i) / 4);
        EXPECT_EQ(quads[i].box.max.x, box.min.x + box.Size().x * float(i + 1) / 4);
        EXPECT_EQ(quads[i].uv, (Rect{{0, 0}, {1, 1}}));
        EXPECT_TRUE(quads[i].opaque);
    }
}

TEST_F(WorldTest, ARowDrawsTheChildrenWithinItsReachOfTheScreenAndNoOthers) {
    // The root spans 500 units; each child is a bare point, its picture 30 units to its right.
    Node& row = root.AddChild("row");
    row.childReach = 40;
    // The view reaches from -250 to 250. With a reach of 40, b at 25 outside and c at 35 outside
    // are drawn, and d at 50 outside is not.
    for (const auto& [name, x] : {std::pair{"a", 0.F}, {"b", -275.F}, {"c", 285.F}, {"d", -300.F}, {"e", 2000.F}}) {
        Node& child = row.AddChild(name).At(x, 0);
        child.Add<DrawProbe>(trace);
        child.AddChild("picture").At(30, 0).Sized(10, 10).Add<Image>();
    }
    world.Draw();
    EXPECT_EQ(trace, "abc");  // b reaches into view; c lies within reach but shows nothing; d lies beyond it

    trace.clear();
    row.position.x = -2000;  // the row scrolled along
    world.Draw();
    EXPECT_EQ(trace, "e");
}

TEST_F(WorldTest, ComponentsAreSetUpWhenFirstShownAndBeforeTheyAreDrawn) {
    struct Shy : Component {
        // Hides itself in Start, so its picture would flash up for one frame if drawing came
        // before the set-up.
        void Start() override { SetShown(false); }
    };
    root.AddChild("window").Sized(9, 9).Add<Image>().GetNode().Add<Shy>();
    Node& late = root.AddChild("late");
    late.Hide();
    late.Add<Probe>(trace);
    Run(1);
    EXPECT_EQ(trace, "");
    EXPECT_THAT(world.Draw().quads, IsEmpty());
    late.Show();
    Run(2);
    // Awake and Start run once, when the node is first shown, and the first Update follows in that
    // same frame; two frames make two updates.
    EXPECT_EQ(trace, "asuu");
}

TEST_F(WorldTest, DestructionAndSceneLoadsWaitForTheFramesEnd) {
    const Handle<Node> child = root.AddChild("child"), scene = root, kept = world.AddRoot("kept", 1);
    kept->KeepAcrossScenes();
    child->Destroy();
    // Destroy only marks the node. It stays usable until the frame ends, after which the handle
    // tests false and using it throws.
    EXPECT_TRUE(child);
    Run(1);
    EXPECT_FALSE(child);
    EXPECT_THROW(child->Show(), std::logic_error);

    world.LoadScene("next");
    EXPECT_TRUE(scene);
    Run(1);
    EXPECT_FALSE(scene);
    // Loading a scene removes the roots of the old one, except those that are kept across scenes.
    EXPECT_TRUE(kept);
    EXPECT_EQ(trace, "next");
}

TEST_F(WorldTest, ACopyOfAHiddenTemplateIsShownAndIndependent) {
    Node& model = root.AddChild("model");
    model.Hide();
    model.AddChild("a").AddChild("label").Add<Text>().text = "old";
    model.Add<Probe>(trace);
    const Node& copy = model.Instantiate(root);
    // The copy is awake as soon as it is made, without a frame. There is a single "a" because the
    // hidden model itself has not been woken.
    EXPECT_EQ(trace, "a");
    EXPECT_TRUE(copy.Child("a/label").IsShown());
    copy.Get<Text>("a/label").text = "new";
    EXPECT_EQ(model.Get<Text>("a/label").text, "old");
    EXPECT_EQ(copy.Find("a/other"), nullptr);
}

Routine CountSteps(int& steps) {
    // The count rises after a wait has ended, so it tells how many fixed steps have passed.
    for (;; ++steps) co_await FixedStep{};
}

TEST_F(WorldTest, RoutinesWaitAndEndForGoodWhenTheirNodeIsHidden) {
    Component& owner = root.AddChild("owner").Add<Component>();
    int steps = 0;
    owner.StartRoutine(CountSteps(steps));
    owner.StartRoutine(Component::waitThenCallback(0, [&] { trace += "0"; }));
    // Falls between the frames at 0.09 and 0.10 s, so rounding cannot decide in which of them it
    // ends.
    owner.StartRoutine(Component::waitThenCallback(0.095F, [&] { trace += "1"; }));
    owner.StartRoutine(Component::waitThenCallback(0.5F, [&] { trace += "2"; }));
    // Even a wait of 0 does not call back at once, but in a later frame.
    EXPECT_EQ(trace, "");
    Run(9);
    EXPECT_EQ(trace, "0");
    Run(2);
    // Hiding a parent ends the routines below it for good. The third would be due at 0.5 s, but
    // 0.11 s had passed by now, and showing the root again does not resume it.
    root.Hide();
    root.Show();
    Run(100);
    EXPECT_EQ(trace, "01");
    EXPECT_EQ(steps, 5);
}

TEST_F(WorldTest, ATapGoesToTheTopmostCatcherAndThenUpToItsButton) {
    Node& back = AddButton(root, "b", {200, 200});
    back.AddChild("icon").Sized(20, 20).At(60, 0).Add<Image>().catchesTaps = true;
    AddButton(root, "f", {40, 40});
    // Covers everything but does not catch taps, so they have to pass through it.
    root.AddChild("veil").Stretched().Add<Image>();
    Tap({500, 250});
    // Hits the icon, 60 units or 120 pixels right of the middle. It catches the tap without having
    // a button, so the tap goes up to its parent "b".
    Tap({620, 250});
    // Only the veil is here, so nothing is added to the trace.
    Tap({990, 250});
    EXPECT_EQ(trace, "fb");
}

TEST_F(WorldTest, DrawnPixelsWinOverTheEmptyCornerOfABoxAboveThem) {
    AddButton(root, "under", {20, 20}).At(-10, 0);
    Image& over = AddButton(root, "over", {100, 100}).Get<Image>();
    // The left half of the picture is empty and the right half is drawn.
    over.sprite.mask = std::make_shared<std::vector<std::string>>(1, ".#");
    // Lies in the empty half, above the drawn pixels of "under", which wins. At 420 nothing drawn
    // lies below, so "over" gets the tap through its empty part after all.
    Tap({480, 250});
    Tap({420, 250});
    EXPECT_EQ(trace, "underover");
}

TEST_F(WorldTest, ADragScrollsWithInertiaAndIsNoTap) {
    Node& viewport = root.AddChild("viewport").Sized(100, 100);
    viewport.clipsChildren = true;
    Node& content = AddButton(viewport, "c", {1000, 100}).AnchoredTo(kLeft).Pivoted(kLeft);
    ScrollView& view = viewport.Add<ScrollView>();
    view.axis = ScrollView::Axis::kHorizontal;
    view.content = content;

    Send({InputEvent::Type::kPress, {560, 250}});
    Send({InputEvent::Type::kMove, {520, 250}});
    // The pointer moved 40 pixels to the left, which is 20 units.
    EXPECT_FLOAT_EQ(content.position.x, -20);
    Send({InputEvent::Type::kRelease, {520, 250}});
    Run(200);
    // Well beyond the 20 units dragged, so the content went on by itself after the release.
    EXPECT_LT(content.position.x, -100);
    Send({.type = InputEvent::Type::kWheel, .point = {500, 250}, .notches = 50});
    Run(200);
    // The end of the way: a viewport of 100 units less content of 1000. The many notches must not
    // push it further.
    EXPECT_FLOAT_EQ(content.position.x, -900);
    Tap({300, 250});  // on the content, but outside the viewport
    // Also proves that the drag itself did not press the button on the content.
    EXPECT_EQ(trace, "");
}

TEST_F(WorldTest, TextWrapsThenShrinksThenIsCut) {
    const auto lines = [&](const std::string& text, Vec2 box) {
        const TextLayout layout = LayOutText(fonts, text, 20, box);
        std::string shown = layout.fontSize < 20 ? "small " : "";
        for (const auto& line : layout.lines) shown += "[" + line.text + "]";
        return shown;
    };
    // At size 20 a letter is 10 wide: "one two" takes 70 of the 80, and the whole text would take
    // 130.
    EXPECT_EQ(lines("one two three", {80, 60}), "[one two][three]");
    // There is no height for a second line, so the font shrinks until the 13 letters fit in 80.
    EXPECT_EQ(lines("one two three", {80, 20}), "small [one two three]");
    // "non !" needs 50 of the 45. The text shrinks rather than leaving the "!" alone on a line.
    EXPECT_EQ(lines("oui\nnon !", {45, 60}), "small [oui][non !]");
    // A single word that is still too long after shrinking is cut and ends in an ellipsis.
    EXPECT_EQ(lines("éééééééééééééééééééé", {30, 25}), "small [éééé…]");
}

TEST(Strings, CharactersAreNotBytes) {
    EXPECT_EQ(UpperCaseFirst("éléphant"), "Éléphant");
    // A letter followed by a combining accent counts as one character, although it is two code
    // points.
    EXPECT_THAT(Characters("Äe\u0301日"), ElementsAre("Ä", "e\u0301", "日"));
    // A byte that is not valid UTF-8 becomes the replacement character, and the text around it is
    // kept.
    EXPECT_EQ(Encode(Decode("a\xff")), "a\uFFFD");
}

TEST_F(WorldTest, ALocalTimeIsStoredAsUtcAndReadBackAsLocal) {
    playtest::VirtualClock clock(DateTime::FromUnix(0s, DateTime::Kind::kUtc));
    clock.offset = 2h;
    world.Provide<Clock>(clock);
    // It is 02:00 by local time, but the stamp holds the moment in UTC, the epoch itself. Adding
    // INT64_MIN marks it as a local time.
    EXPECT_EQ(clock.LocalNow().ToStamp(), INT64_MIN + DateTime::kUnixEpoch.count());
    EXPECT_EQ(DateTime::FromStamp(clock.LocalNow().ToStamp()), clock.UtcNow() + 2h);
    // A stamp outside the range of dates gives no value instead of a wrong date.
    EXPECT_EQ(DateTime::FromStamp(INT64_MAX), std::nullopt);
}

}  // namespace
