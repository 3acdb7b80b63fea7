/*
 * Keeps the player's settings, which are stored through Prefs, and the records of levels, which
 * stay in memory. Awake runs Defaults before Load, because Load leaves a setting as it is when
 * nothing is stored for it. NewLevel resets the state of a round, and LevelComplete writes its
 * result into the level's record, which UnlockLevel creates when it is absent.
 */
#include "core/player/player.h"

#include <map>

namespace {

std::string DefaultLanguage() {
    // Some codes differ from the system's: "zh" becomes "ch" and "ja" becomes "jp". A language
    // that is not listed starts as English.
    const std::map<std::string, std::string> codes = {{"zh", "ch"}, {"fr", "fr"}, {"de", "de"},
                                                      {"ja", "jp"}, {"pt", "pt"}, {"es", "es"}};
    const auto found = codes.find(Use<Application>().SystemLanguage());
    return found == codes.end() ? "en" : found->second;
}

}  // namespace

void Player::Awake() {
    if (!KeepFirst(player)) return;
    Defaults();
    Load();
}

void Player::Defaults() {
    levels.clear();
    lang = DefaultLanguage();
    nextCityVol = nextCityLvl = curCityVol = curCityLvl = -1;
    settings.clear();
    sfx = music = true;
    score = lvl = vol = 0;
    gold = 100;
}

void Player::Load() {
    if (Prefs().Has("lang")) lang = Prefs().GetString("lang");
    music = Prefs().GetInt("music", music) > 0;
    sfx = Prefs().GetInt("sfx", sfx) > 0;
}

void Player::Save() const {
    Prefs().Set("lang", lang);
    KeepSwitches();
}

void Player::FlipSfx() {
    sfx = !sfx;
    KeepSwitches();
}

void Player::FlipMusic() {
    music = !music;
    KeepSwitches();
}

void Player::KeepSwitches() const {
    Prefs().Set("music", int(music));
    Prefs().Set("sfx", int(sfx));
}

// The pointer stays valid while other records come and go, because levels is a std::list. It ends
// when its own record is removed or Defaults clears the list.
StringIntPair* Player::GetLevelStats(const std::string& levid) {
    const auto found = std::ranges::find(levels, levid, &StringIntPair::id);
    return found == levels.end() ? nullptr : &*found;
}

StringIntPair& Player::UnlockLevel(const std::string& id) {
    StringIntPair* record = GetLevelStats(id);
    return record ? *record : levels.emplace_back(StringIntPair{id});
}

void Player::RemoveLevel(const std::string& levid) {
    levels.remove_if([&](const StringIntPair& record) { return record.id == levid; });
}

// Gives -1 both for a level without a record and for one that is unlocked but has no stars set.
int Player::GetLevelStars(const std::string& levid) {
    const StringIntPair* record = GetLevelStats(levid);
    return record ? record->stars : -1;
}

StringIntPair& Player::LevelComplete(const std::string& id, int stars, int time, int mistakes, int found) {
    StringIntPair& record = UnlockLevel(id);
    record.time = time;
    record.mistakes = mistakes;
    record.mode += 1;
    record.found += found;
    // Stars keep the best result, so 3 followed by 1 stays 3, whereas time and mistakes are those
    // of the latest round.
    record.stars = std::max(record.stars, stars);
    return record;
}

// Returns null for a level without a record and does not create one.
StringIntPair* Player::NewLevel(const std::string& id) {
    hint = 1;
    ++levelsPlayCount;
    items.clear();
    foundobjects.clear();
    StringIntPair* record = GetLevelStats(id);
    // The way of listing follows the completions: 0 gives names, 1 silhouettes, 2 shuffled names,
    // and 3 starts over with names.
    playmode = record ? record->mode % kRoundModes : kNames;
    return record;
}
