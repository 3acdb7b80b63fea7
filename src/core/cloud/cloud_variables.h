#pragma once

#include "core/cloud/cloud_store.h"

// The player's progress. A write changes the value in memory; call Save to keep it.
class CloudVariables {
public:
    template <class T>
    struct Property {
        const char* key;

        T Get() const { return std::get<T>(Store().Get(key)); }
        void Set(T value) const { Store().Set(key, std::move(value)); }
        // Leaves an equal value alone, so that its time stays old and a newer one from another device still wins.
        void SetIfChanged(T value) const {
            if (Get() != value) Set(std::move(value));
        }
        void Add(int amount) const { Set(SaturatingAdd(Get(), amount)); }
    };

    static constexpr Property<std::string> PlayerData{"PlayerData"}, Collections{"Collections"}, Name{"Name"};
    static constexpr Property<int> Hints{"Hints"}, Score{"Score"}, Coins{"Coins"}, Avatar{"Avatar"};
    static constexpr Property<int> Exp{"Exp"}, Lvl{"Lvl"};  // experience points and the level they have earned
    static constexpr Property<int> Level{"Level"};          // the first level not yet won
    static constexpr Property<int> Trophies{"Trophies"}, PrevTrophies{"PrevTrophies"};  // this week's and last week's

    static CloudStore& Store();
    static void Save() { Store().Save(); }

    // Takes the coins and saves, if the player has them.
    static bool TrySpend(int coins);
    static void Earn(int coins);
};
