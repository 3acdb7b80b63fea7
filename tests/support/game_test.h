#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "core/cloud/cloud_variables.h"
#include "play/curtain/cloud_fader.h"
#include "play/match/matchmaking.h"
#include "playtest/driver.h"
#include "playtest/observe.h"
#include "playtest/scratch_folder.h"

namespace fs = std::filesystem;
using playtest::Json;
using playtest::Listed;

constexpr double kMinute = 60, kDay = 86400;

// Collects the log instead of printing it.
class LogCapture {
public:
    LogCapture() {
        SetLogSink([this](LogLevel, const std::string& line) { text += line + "\n"; });
    }
    LogCapture(const LogCapture&) = delete;
    ~LogCapture() { SetLogSink(nullptr); }

    std::string text;
};

// Puts the machine in that time zone for as long as it lives.
class TimeZone {
public:
    explicit TimeZone(const char* name) : before_(std::getenv("TZ") ? std::optional(std::getenv("TZ")) : std::nullopt) {
        setenv("TZ", name, 1);
        tzset();
    }
    TimeZone(const TimeZone&) = delete;
    ~TimeZone() {
        if (before_)
            setenv("TZ", before_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> before_;
};

// The real game in a fresh data folder, on a virtual clock.
class GameTest : public testing::Test {
protected:
    GameTest();

    // Starts the game, ending it first if it runs. What it had saved is still there.
    void Launch();
    void Quit() { driver.reset(); }

    // Launches as a player who has been here before, with that many levels won, and waits for the map.
    void OpenMap(int levelsWon = 0);

    void WriteSettings(const std::string& json) const;
    std::string DataFile(const std::string& name) const;

    void Wait(double seconds) { driver->Wait(seconds); }
    void Tap(const std::string& name) { driver->Tap(name); }
    void Back() { driver->Send({InputEvent::Type::kBack}); }

    // Throws when it has not come about within that much game time.
    void WaitUntil(const std::function<bool()>& condition, double seconds = 60);
    void WaitForCurtain();  // until it has opened
    void WaitForButton(const std::string& name);

    void StartMatch(int levelIndex);  // and waits for the first round
    void FindOne();
    void WinRound();
    void WinMatch();  // from an open first round until the victory panel takes presses
    void Misclick(int times);

    static const std::string& Scene() { return World::Current().SceneName(); }
    static const Node& Root(const std::string& name);
    static int Coins() { return CloudVariables::Coins.Get(); }
    static std::vector<std::string> Texts();
    static bool Shows(const std::string& text);  // as part of any shown text
    static bool CanTap(const std::string& button);

    // The names of the journal's events, in order.
    std::vector<std::string> Events(const std::string& service = "analytics") const;

    LogCapture log;
    playtest::ScratchFolder folder;
    playtest::VirtualClock clock;
    Game::Options options;
    std::optional<playtest::Driver> driver;
};
