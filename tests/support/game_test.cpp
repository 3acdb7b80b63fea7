/*
 * Runs the game for the tests: it launches it on a scratch folder and a virtual clock, plays it by
 * taps, and reads back what it shows and saves. The driver holds the running game, so Launch or
 * OpenMap has to come before the helpers that tap, wait or look at the world. Larger moves are
 * built from smaller ones: WinMatch repeats WinRound, which repeats FindOne, and each waits for
 * the game to be ready before it acts.
 */
#include "support/game_test.h"

#include <sstream>

#include "play/picture/hidden_object_scene.h"

namespace {

// This is 19,791.5 days after the Unix epoch; the half day makes it noon in UTC.
constexpr auto kNoonInMarch2024 = 1'709'985'600s;

}  // namespace

// A fixed start time, screen and seed make runs repeatable. The folder is declared before the
// options, so its path exists when they are filled in.
GameTest::GameTest()
    : clock(DateTime::FromUnix(kNoonInMarch2024, DateTime::Kind::kUtc)),
      options{.data = folder.Path(), .assets = platform::DataFolder::FindAssets(), .screen = {1920, 1080}, .seed = 1} {}

void GameTest::Launch() {
    driver.reset();
    driver.emplace(options, clock);
}

void GameTest::OpenMap(int levelsWon) {
    // The first launch only provides a running game to set the values through; the second starts
    // with them in place.
    Launch();
    driver->SetCloud("Name", "Ada");
    driver->SetCloud("Avatar", 0);
    driver->SetCloud("Level", levelsWon);
    driver->SetPreference("review", 1);
    Launch();
    WaitForCurtain();
}

void GameTest::WriteSettings(const std::string& json) const {
    platform::ReplaceFile(options.data / "settings.json", json);
}

std::string GameTest::DataFile(const std::string& name) const {
    return platform::ReadFile(options.data / name).value_or("");
}

void GameTest::WaitUntil(const std::function<bool()>& condition, double seconds) {
    constexpr double kStep = 0.1;
    // The condition is tested before the time, so one that already holds costs no game time.
    for (; !condition(); seconds -= kStep) {
        if (seconds <= 0)
            throw std::runtime_error(
                fmt::format("waited in vain in {}, which shows: {}", Scene(), fmt::join(Texts(), " | ")));
        Wait(kStep);
    }
}

void GameTest::WaitForCurtain() {
    // Lets a fade that was just asked for begin; otherwise the curtain could pass for open too
    // early.
    Wait(0.1);
    WaitUntil([] { return !CloudFader::IsFadeout(); });
}

void GameTest::WaitForButton(const std::string& name) {
    WaitUntil([&] { return CanTap(name); });
    Wait(0.6);  // a panel that is fading in takes no press yet
}

void GameTest::StartMatch(int levelIndex) {
    driver->StartMatch(levelIndex);
    WaitForCurtain();
}

void GameTest::FindOne() {
    WaitUntil([] { return !Listed().empty(); });
    Tap(Listed().front());
}

void GameTest::WinRound() {
    WaitForCurtain();
    // The number left is worked out once, as 6 objects with 2 found give 4, because there may be
    // no running round to ask after the last find.
    for (int left = Matchmaking::RunningRound()->count - Matchmaking::instance->gamePlayers.front()->ObjectsFound();
         left > 0; --left)
        FindOne();
}

void GameTest::WinMatch() {
    for (int round = 0; round < kRoundModes; ++round) WinRound();
    WaitUntil([] { return !Matchmaking::RunningRound(); });
    Wait(0.6);
}

void GameTest::Misclick(int times) {
    // No object's box reaches this corner of the picture.
    const Vec2 corner = HO::HiddenObjectScene::ho->GetNode().WorldTransform().Apply({-725, 380});
    // The world's y runs upwards and the tap's downwards: on a screen 1080 high, 1000 becomes 80.
    for (; times > 0; --times) driver->Tap(Vec2{corner.x, Screen().y - corner.y});
}

const Node& GameTest::Root(const std::string& name) {
    const auto roots = World::Current().Roots();
    // The name must belong to a root that is there now, as the result of the search is used
    // directly.
    return **std::ranges::find(roots, name, &Node::name);
}

std::vector<std::string> GameTest::Texts() {
    std::vector<std::string> texts;
    for (const Text* text : playtest::ShownTexts()) texts.push_back(text->text);
    return texts;
}

bool GameTest::Shows(const std::string& text) {
    return std::ranges::any_of(Texts(),
                               [&](const std::string& shown) { return shown.find(text) != std::string::npos; });
}

bool GameTest::CanTap(const std::string& button) {
    return std::ranges::count(playtest::Buttons(), button, &playtest::TapTarget::name) > 0;
}

std::vector<std::string> GameTest::Events(const std::string& service) const {
    std::vector<std::string> names;
    for (const std::string& line : Split(DataFile(platform::Journal::kName), '\n')) {
        const Json event = Json::parse(line);
        // Repeated names are kept, so that tests can count how often an event was sent.
        if (event["service"] == service) names.push_back(event["event"]);
    }
    return names;
}
