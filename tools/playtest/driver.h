#pragma once

#include <nlohmann/json.hpp>
#include <optional>

#include "app/game.h"

namespace playtest {

using Json = nlohmann::ordered_json;

// A wall clock that moves only when it is told to. Like the machine's, it keeps the zone that TZ names.
class VirtualClock : public Clock {
public:
    explicit VirtualClock(DateTime start) : now_(start) {}

    DateTime UtcNow() const override { return now_; }
    Ticks UtcOffset() const override { return offset.value_or(platform::SystemClock::OffsetAt(now_)); }
    void Advance(Ticks span) { now_ = now_ + span; }

    std::optional<Ticks> offset;  // instead of the zone's

private:
    DateTime now_;
};

// Runs the real game without a window, on a virtual clock, and draws only when asked. Its inputs take the same road
// as a player's. Points are screen pixels from the top left. What cannot be done throws std::invalid_argument.
class Driver {
public:
    static constexpr float kFrame = 1 / 60.F;

    Driver(Game::Options options, VirtualClock& clock);

    void Wait(double seconds);
    void Tap(Vec2 point);
    void Tap(const std::string& name);  // the shown node of that name or path
    void Drag(Vec2 from, Vec2 to);
    void Send(InputEvent event);  // and runs a frame
    void SetInBackground(bool away) { game_.SetInBackground(away); }
    void MoveClock(double seconds);

    void SetCloud(const std::string& key, const Json& value);
    void SetPreference(const std::string& key, const Json& value);
    void StartMatch(int levelIndex);
    void Load(const std::string& scene);
    void Shot(const std::string& file);

    // One line of the command language; answers with the state, a sheet or an error.
    Json Execute(const std::string& line);

    Game& GetGame() { return game_; }

private:
    void RunFrame();
    std::optional<Json> Perform(const std::string& command, const std::string& rest);

    VirtualClock& clock_;
    Game game_;
};

}  // namespace playtest
