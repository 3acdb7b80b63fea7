#pragma once

#include <list>
#include <set>
#include <string>
#include <vector>

#include "engine/engine.h"

// What the older screens remember of a level during one run; -1 means not yet set.
struct StringIntPair {
    std::string id;  // the volume's id, "_" and the scene number
    int mode = 0;    // completions so far
    int stars = -1;
    int time = -1;
    int mistakes = -1;
    int found = -1;
};

// How a round lists its objects.
enum RoundMode { kNames, kSilhouettes, kShuffledNames, kRoundModes };

// The settings and the state of the level in play, kept across scenes. Only the language and the two sound switches
// outlive the run.
class Player : public Component {
public:
    static inline Handle<Player> player;

    std::string lang;
    bool sfx = true;
    bool music = true;
    bool pause = false;     // a modal window is open, so the back key does not offer to quit
    bool needSave = false;  // the next update writes the settings and saves the cloud store
    bool payingUser = false;
    int levelsPlayCount = 0;  // levels started in this run

    // The level in play.
    std::vector<Handle<Node>> items;         // still to find, in list order
    std::vector<Handle<Node>> foundobjects;  // found, and still animating
    int playmode = kNames;
    float hint = 0;

    // Of the older screens.
    std::list<StringIntPair> levels;
    std::set<std::string> settings;  // flags of this run
    int gold = 0, score = 0, vol = 0, lvl = 0;
    int64_t nextCityTime = 0;
    int nextCityVol = -1, nextCityLvl = -1, curCityVol = -1, curCityLvl = -1;
    bool menu = false;

    void Defaults();
    void Load();
    void Save() const;

    // A sound switch is written the moment it flips: the settings are read again whenever a cloud merge arrives, and
    // the game may end before any save request.
    void FlipSfx();
    void FlipMusic();

    StringIntPair* GetLevelStats(const std::string& levid);
    StringIntPair& UnlockLevel(const std::string& id);
    void RemoveLevel(const std::string& levid);
    int GetLevelStars(const std::string& levid);
    StringIntPair& LevelComplete(const std::string& id, int stars, int time, int mistakes, int found);
    StringIntPair* NewLevel(const std::string& id);

    // For older scenes that bind them; the reminders need none of these.
    void InitNotifications() const {}
    void CancelLocalNotification(int /*id*/) const {}
    void ClearLocalNotificationsInPanel() const {}

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnBackground(bool away) override;

private:
    void KeepSwitches() const;
    static void FBInit();
    static void SendNotifications();
    static void CancelNotifications();
};
