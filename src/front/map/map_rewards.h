#pragma once

// What the matches have left for the map to do: pay experience levels and a finished week, and show the leaderboard.
class DailyBonus;
class Tournament;

class MapRewards {
public:
    void Update(Tournament& tournament, const DailyBonus& dailyBonus);

private:
    static constexpr float kInterval = 2;

    void PayLevels();
    static void PayWeek(Tournament& tournament);

    // Seconds until each check. Levels are checked once a visit, the week again and again.
    float checkNewLevel = kInterval;
    float checkTournament = kInterval;
};
