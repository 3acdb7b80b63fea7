/*
 * Runs the weekly contest on the device: the other entrants' scores are rolled by dice and kept in
 * the preferences, while the player's score comes from the cloud variables. UpdateLeaderboard
 * drives it all: it loads or seeds the boards on its first call, lets the scores grow at intervals
 * and closes the week when its time is up. GetListOfAllPlayers joins scores, names and avatars
 * into a sorted list, which stays empty until that first call.
 */
#include "play/tournament/weekly_board.h"

#include <numeric>

#include "core/cloud/cloud_variables.h"
#include "core/data/data.h"
#include "core/integer_list.h"
#include "core/progress.h"

namespace {

constexpr const char* kBoard = "TournamentLeaderboard";
constexpr const char* kPreviousBoard = "TournamentPreviousLeaderboard";
constexpr const char* kStart = "tournamentStartTime";
constexpr const char* kLastGrowth = "lastUpdateLeaderboard";

constexpr int kLongestLead = 300;  // an entrant this far ahead of the player waits

// About what one won match brings.
int MatchScore() {
    return Dice().Int(36, 72);
}

// Roughly nine in ten start anywhere up to 300; the rest stay near the bottom.
int FirstWeekScore() {
    return Dice().Int(0, 100) <= 90 ? Dice().Int(1, 300) : Dice().Int(0, 10);
}

int FinishedWeekScore() {
    return Dice().Int(1, 3500);
}

}  // namespace

int PlaceOfPlayer(const Standings& standings) {
    // Without a player's entry this would be one past the last place, and callers use it as an
    // index. GetListOfAllPlayers adds that entry to each list it fills.
    return 1 + int(std::ranges::find(standings, true, &TournamentPlayer::player) - standings.begin());
}

void WeeklyBoard::UpdateLeaderboard(DateTime now) {
    if (!initLeaderboard) InitLeaderboard(now);
    if (!Prefs().GetTime(kLastGrowth)) Prefs().SetTime(kLastGrowth, now);
    const std::chrono::minutes interval(Use<RemoteSettings>().GetInt("BotUpdateTime", 10));
    const DateTime next = Prefs().GetTime(kLastGrowth).value_or(now) + interval;

    if (CurrentInput().LetterPressed('t')) {
        CloudVariables::Trophies.Add(MatchScore());
        CloudVariables::Save();
        Log("Trophies: {}", CloudVariables::Trophies.Get());
    }
    // One step a frame, so the steps missed during an absence are caught up; those of a week that has ended are
    // dropped, or they would all land on the new week's board.
    if (next < startTime) {
        Prefs().SetTime(kLastGrowth, startTime);
    } else if (next < now) {
        // The stored time moves on by one interval, not to now. With 12:00 stored, an interval of
        // 10 minutes and the clock at 12:35, three frames make the steps for 12:10, 12:20 and
        // 12:30, and the 5 minutes left over still count.
        Prefs().SetTime(kLastGrowth, next);
        Grow();
    }
    CheckTournamentFinish(now);
}

void WeeklyBoard::Grow() {
    const int ceiling = SaturatingAdd(CloudVariables::Trophies.Get(), kLongestLead);
    for (int& score : leaderboard) {
        // The lead is tested before the points are added, so it can be passed once: with the
        // player at 1000, an entrant at 1290 may gain 60 and then waits at 1350.
        if (Dice().Int(0, 100) <= 10 && score < ceiling) score = SaturatingAdd(score, MatchScore());
    }
    SaveLeaderboard(false);
}

std::vector<int> WeeklyBoard::ReadBoard(const char* key, int (*seed)()) const {
    std::vector<int> scores;
    for (const auto& stored : ParseIntegerList(Prefs().GetString(key), Entrants(), key)) {
        // Each parsed entry yields exactly one score, because GetListOfAllPlayers finds an
        // entrant's score by its position. An entry without a value gets a seed of its own and the
        // others keep theirs.
        scores.push_back(stored ? *stored : seed());
    }
    return scores;
}

void WeeklyBoard::InitLeaderboard(DateTime now) {
    initLeaderboard = true;
    // Both boards have to be loaded before the check below, which may turn this one into last
    // week's.
    leaderboard = ReadBoard(kBoard, FirstWeekScore);
    previousLeaderboard = ReadBoard(kPreviousBoard, FinishedWeekScore);
    if (const auto stored = Prefs().GetTime(kStart)) {
        startTime = *stored;
        CheckTournamentFinish(now);
    } else {
        // A new player joins a week that is already under way.
        startTime = now - std::chrono::hours(Dice().Int(4, 13));
        startTime = startTime - std::chrono::minutes(Dice().Int(10, 51));
        Prefs().SetTime(kStart, startTime);
    }
    // Stores the scores seeded just now, so that the next run reads the same ones and does not
    // roll again.
    SaveLeaderboard(true);
}

void WeeklyBoard::CheckTournamentFinish(DateTime now) {
    if (startTime + kWeek > now) return;
    Prefs().Set("TournamentFinished", 1);
    // The new week starts now and not where the old one ended, so an absence of three weeks closes
    // one week and not three.
    startTime = now;
    Prefs().SetTime(kStart, startTime);
    // Copied before the loop below rolls new scores over the final ones.
    previousLeaderboard = leaderboard;
    Prefs().Set(kPreviousBoard, FormatIntegerList(previousLeaderboard));
    Prefs().Set(kBoard, "");
    for (int& score : leaderboard) score = Dice().Int(1, 100);

    // Saved with the new week, or an exit now would pay the wrong prize.
    CloudVariables::PrevTrophies.Set(CloudVariables::Trophies.Get());
    CloudVariables::Trophies.Set(0);
    CloudVariables::Save();
}

void WeeklyBoard::SaveLeaderboard(bool savePrevious) const {
    Prefs().Set(kBoard, FormatIntegerList(leaderboard));
    if (savePrevious) Prefs().Set(kPreviousBoard, FormatIntegerList(previousLeaderboard));
}

Standings WeeklyBoard::GetListOfAllPlayers(bool previous) const {
    if (!initLeaderboard) return {};
    const std::vector<int>& scores = previous ? previousLeaderboard : leaderboard;
    Standings entries;
    const auto enter = [&](std::string_view name, const Sprite* avatar) {
        // The count of entries so far serves as both score index and id. The order of the three
        // loops therefore decides whose score is whose, and changing it would hand stored scores
        // to other entrants.
        entries.push_back({scores[entries.size()], std::string(name), avatar, false, int(entries.size())});
    };
    for (size_t i = 0; i < female.size(); ++i) enter(Data::names().Item(int(i)).female, female[i]);
    for (size_t i = 0; i < male.size(); ++i) enter(Data::names().Item(int(i)).male, male[i]);
    for (int i = 0; i < extraPlayers; ++i) {
        const DataTypes::Names& names = Data::names().Item(extraPlayers + i);
        // The first quarter takes male names and the rest female ones; the avatars repeat after
        // kPlayerAvatars.
        enter(i < extraPlayers / 4 ? names.male : names.female, player[size_t(i % kPlayerAvatars)]);
    }
    const int own = (previous ? CloudVariables::PrevTrophies : CloudVariables::Trophies).Get();
    entries.push_back({own, CloudVariables::Name.Get(), player[size_t(ChosenAvatar())], true});

    // This exchange sort decides ties, and with them prizes, so it is not to be swapped for a library sort.
    std::vector<size_t> order(entries.size());
    std::iota(order.begin(), order.end(), 0);
    // Highest first, though the test looks reversed, because the inner loop starts from the front
    // each time. Equal scores may change places: 5, 5, 3 comes out with the second 5 ahead of the
    // first, which a stable sort would not do.
    for (size_t& a : order) {
        for (size_t& b : order) {
            if (entries[b].score < entries[a].score) std::swap(a, b);
        }
    }
    Standings sorted;
    for (const size_t index : order) sorted.push_back(std::move(entries[index]));
    return sorted;
}
