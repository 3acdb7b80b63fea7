/*
 * Keeps a single stored time under one preference key, so a later StartNow replaces the earlier
 * start.
 */
#include "play/tournament/lock_out.h"

#include "play/match/matchmaking.h"

namespace LockOut {
namespace {

constexpr const char* kKey = "looseTime";

}  // namespace

void StartNow() {
    Prefs().SetTime(kKey, Matchmaking::currentTime());
}

void Lift() {
    Prefs().Delete(kKey);
}

std::optional<DateTime> Start() {
    return Prefs().GetTime(kKey);
}

}  // namespace LockOut
