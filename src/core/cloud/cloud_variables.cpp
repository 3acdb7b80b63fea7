/*
 * Declares the variables of the player's progress with their merge rules and defaults, and adds
 * coin operations that save at once.
 */
#include "core/cloud/cloud_variables.h"

namespace {

struct DeclaredStore : CloudStore {
    DeclaredStore() {
        using enum Rule;
        using V = CloudVariables;
        Declare(V::PlayerData.key, kLatest, "");
        Declare(V::Hints.key, kCurrency, 0);
        Declare(V::Score.key, kLatest, 0);
        Declare(V::Coins.key, kCurrency, 25);
        Declare(V::Lvl.key, kHighest, 1);
        Declare(V::Level.key, kHighest, 0);
        Declare(V::Collections.key, kLatest, "");
        Declare(V::Trophies.key, kLatest, 0);
        Declare(V::PrevTrophies.key, kLatest, 0);
        Declare(V::Name.key, kLatest, "");
        Declare(V::Avatar.key, kLatest, 0);
        Declare(V::Exp.key, kHighest, 0);
    }
};

}  // namespace

CloudStore& CloudVariables::Store() {
    return RunState<DeclaredStore>();
}

// The check must come first, because a balance set below zero counts as zero and too high a price
// would just empty the purse. With 25 coins a price of 30 is refused, and a price of 25 leaves 0.
bool CloudVariables::TrySpend(int coins) {
    if (Coins.Get() < coins) return false;
    Earn(-coins);
    return true;
}

void CloudVariables::Earn(int coins) {
    Coins.Add(coins);
    Save();
}
