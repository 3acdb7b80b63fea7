/*
 * Turns lines of text into play: Execute cuts off the command word, Perform picks the method for
 * it, and the answer is a sheet, an error or otherwise the state after the command. Input goes
 * through Send, which queues one event and runs one frame, so taps and drags take time on the
 * virtual clock. The game shares that clock, which moves in RunFrame and MoveClock. Points arrive
 * with y counted from the top, and Upright flips them just before they are sent.
 */
#include "playtest/driver.h"

#include <climits>
#include <sstream>

#include "app/scenes.h"
#include "core/cloud/cloud_variables.h"
#include "platform/screen/window.h"
#include "play/curtain/cloud_fader.h"
#include "play/match/matchmaking.h"
#include "playtest/observe.h"

namespace playtest {
namespace {

using enum InputEvent::Type;

// With the press and the release around these moves, a drag takes 14 frames.
constexpr int kDragFrames = 12;
// Below INT_MAX, so that the cast to int for "match" stays in range.
constexpr double kLargestNumber = 1e9;

Game::Options Headless(Game::Options options) {
    options.headless = true;
    return options;
}

// On a screen 1080 high, y 100 becomes 980; flipping twice gives the point back.
Vec2 Upright(Vec2 point) {
    return {point.x, Screen().y - point.y};
}

// None unless the text is exactly that many numbers.
std::optional<std::vector<double>> Numbers(const std::string& text, size_t count) {
    std::istringstream words(text);
    std::vector<double> numbers(count);
    for (double& number : numbers) {
        if (!(words >> number) || std::abs(number) > kLargestNumber) return std::nullopt;
    }
    // Leftover text spoils the match: "10 20 x" is not two numbers, so "tap 10 20 x" looks for a
    // node of that name.
    if (std::string more; words >> more) return std::nullopt;
    return numbers;
}

std::vector<double> RequireNumbers(const std::string& text, size_t count) {
    if (auto numbers = Numbers(text, count)) return *numbers;
    throw std::invalid_argument(fmt::format("expected {} number(s)", count));
}

Vec2 PointAt(const std::vector<double>& numbers, size_t index) {
    return {float(numbers[index]), float(numbers[index + 1])};
}

std::pair<std::string, std::string> FirstWord(const std::string& text) {
    // Cuts at the first blank and keeps later ones: "tap Play Button" gives "tap" and "Play
    // Button".
    const size_t blank = text.find(' ');
    return {text.substr(0, blank), blank == std::string::npos ? "" : text.substr(blank + 1)};
}

KeyValueStore::Value ToValue(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    // The size is tested as a double, before narrowing: 3000000000 is refused instead of wrapping.
    // 5.0 is refused too, as JSON holds it as a float.
    if (value.is_number_integer() && std::abs(value.get<double>()) <= INT_MAX) return value.get<int>();
    throw std::invalid_argument("a value is a JSON text or whole number");
}

}  // namespace

Driver::Driver(Game::Options options, VirtualClock& clock) : clock_(clock), game_(Headless(std::move(options)), clock) {
    RunFrame();
}

void Driver::RunFrame() {
    clock_.Advance(Ticks(1s) / 60);
    if (game_.IsInBackground()) {
        game_.Idle();
    } else {
        game_.RunFrame(kFrame);
    }
}

void Driver::Wait(double seconds) {
    if (seconds < 0) throw std::invalid_argument("time does not run backwards");
    // Rounds to whole frames: 0.5 s is 30 frames and 0.005 s is none. As a float, kFrame lies
    // slightly above 1/60, so cutting off the fraction would give 29 for the half second.
    for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) RunFrame();
}

void Driver::Send(InputEvent event) {
    // In the background the event is dropped, but the frame still passes.
    if (!game_.IsInBackground()) CurrentInput().Queue(std::move(event));
    RunFrame();
}

void Driver::Tap(Vec2 point) {
    Send({kPress, Upright(point)});
    Send({kRelease, Upright(point)});
}

void Driver::Tap(const std::string& name) {
    // PointOf also answers for a node that is covered, in which case the tap lands on whatever
    // covers it.
    const auto point = PointOf(name);
    if (!point) throw std::invalid_argument("no node \"" + name + "\" is shown on the screen");
    Tap(*point);
}

void Driver::Drag(Vec2 from, Vec2 to) {
    Send({kPress, Upright(from)});
    // From x 0 to 120 the moves land on 10, 20 and so on; the last one reaches the end, so the
    // release adds no movement.
    for (int step = 1; step <= kDragFrames; ++step)
        Send({kMove, Upright(from + (to - from) * (float(step) / kDragFrames))});
    Send({kRelease, Upright(to)});
}

// Jumps without running the frames between. Unlike Wait it takes negative seconds, which set the
// clock back.
void Driver::MoveClock(double seconds) {
    clock_.Advance(std::chrono::duration_cast<Ticks>(std::chrono::duration<double>(seconds)));
    if (game_.IsInBackground()) game_.Idle();
}

void Driver::SetCloud(const std::string& key, const Json& value) {
    CloudStore& store = CloudVariables::Store();
    if (std::ranges::count(store.Keys(), key) == 0) throw std::invalid_argument("there is no cloud variable " + key);
    // ToValue throws on an unfit value before anything is stored.
    store.Set(key, ToValue(value));
    store.Save();
    Use<Storage>().CommitAndSync();
}

void Driver::SetPreference(const std::string& key, const Json& value) {
    Prefs().Set(key, ToValue(value));
    Use<Storage>().CommitAndSync();
    // The player object would otherwise write its own settings back over it.
    if (key == "lang" || key == "music" || key == "sfx") Player::player->Load();
}

void Driver::StartMatch(int levelIndex) {
    // Matchmake runs from the curtain's callback, so the state answered to "match" need not show
    // the round yet.
    CloudFader::FadeInOut(
        true, [levelIndex] { Matchmaking::instance->Matchmake(levelIndex); }, true);
}

void Driver::Load(const std::string& scene) {
    if (!IsScene(scene)) throw std::invalid_argument("there is no scene " + scene);
    World::Current().LoadScene(scene);
    RunFrame();
    RunFrame();
}

void Driver::Shot(const std::string& file) {
    platform::Desktop& desktop = game_.GetDesktop();
    platform::SaveScreenshot(World::Current().Draw(), desktop.folder.Assets(), desktop.fonts, file);
}

std::optional<Json> Driver::Perform(const std::string& command, const std::string& rest) {
    if (command == "sheet") return SheetRows(rest);
    if (command == "wait") {
        Wait(RequireNumbers(rest, 1)[0]);
    } else if (const auto point = Numbers(rest, 2); command == "tap" && point) {
        // A pair of numbers is taken as a point first; any other text after "tap" is a node's
        // name.
        Tap(PointAt(*point, 0));
    } else if (command == "tap") {
        Tap(rest);
    } else if (command == "drag") {
        const auto ends = RequireNumbers(rest, 4);
        Drag(PointAt(ends, 0), PointAt(ends, 2));
    } else if (command == "type") {
        Send({.type = kText, .text = rest});
    } else if (command == "back") {
        Send({kBack});
    } else if (command == "background" || command == "foreground") {
        SetInBackground(command == "background");
    } else if (command == "clock") {
        MoveClock(RequireNumbers(rest, 1)[0]);
    } else if (const auto [store, entry] = FirstWord(rest); command == "set" && (store == "cloud" || store == "pref")) {
        // The value is JSON, so a text needs its quotes: `set pref lang "nl"` gives the key lang
        // and the value "nl" in quotes. The key itself cannot hold a blank.
        const auto [key, value] = FirstWord(entry);
        std::invoke(store == "cloud" ? &Driver::SetCloud : &Driver::SetPreference, this, key, Json::parse(value));
    } else if (command == "match") {
        StartMatch(int(RequireNumbers(rest, 1)[0]));
    } else if (command == "load") {
        Load(rest);
    } else if (command == "shot") {
        Shot(rest);
    } else {
        throw std::invalid_argument("unknown command: " + command);
    }
    return std::nullopt;
}

Json Driver::Execute(const std::string& line) {
    try {
        const auto [command, rest] = FirstWord(line);
        const auto answer = Perform(command, rest);
        // State is read inside the try as well, so a failure there also becomes an answer and the
        // session goes on.
        return answer ? *answer : State();
    } catch (const std::exception& error) {
        return {{"error", error.what()}};
    }
}

}  // namespace playtest
