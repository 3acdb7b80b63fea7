#pragma once

#include "core/player/player.h"

// The player's settings and level records as one value. No profile is written to its file yet.
struct PlayerData {
    static constexpr const char* kProfileFile = "profile0.dat";

    std::string lang;
    bool sfx = true, music = true;
    int gold = 0, score = 0, vol = 0, lvl = 0;
    std::set<std::string> settings;
    std::list<StringIntPair> levels;

    static PlayerData From(const Player& p) {
        return {p.lang, p.sfx, p.music, p.gold, p.score, p.vol, p.lvl, p.settings, p.levels};
    }

    void ApplyTo(Player& p) const {
        std::tie(p.lang, p.sfx, p.music, p.gold, p.score, p.vol, p.lvl, p.settings, p.levels) =
            std::tie(lang, sfx, music, gold, score, vol, lvl, settings, levels);
    }
};
