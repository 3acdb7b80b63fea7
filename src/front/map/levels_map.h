#pragma once

#include <vector>

#include "engine/engine.h"
#include "front/map/map_rewards.h"

class Collections;
class DailyBonus;
class LevelButton;
class LostWindow;

// The hub of the scene "game": the road with a button for every level, and the header above it.
class LevelsMap : public Component {
public:
    // Asks the map to redraw its coin counter on its next frame.
    static inline bool updateCoins = true;

    static void Build();
    static double GetLevelPoints(int lvl);

    void Start() override;
    void Update() override;

private:
    static constexpr float kLevelPitch = 150, kRoadScale = 1.2F;
    static constexpr float kMarkerScale = 0.7F;  // of the level buttons and the avatar on the road

    // levels_map_layout.cpp
    void BuildRoad(Node& root);
    void BuildHeader(Node& overlay);
    void BuildButtons(Node& overlay);

    void WireButtons();
    void AddLevelButtons();
    void ShowReach() const;
    void AddFog(Node& region) const;
    void Play(std::function<int()> level) const;
    void UpdateHeader() const;
    void UpdatePlayer() const;
    static void Welcome();

    Handle<Node> map, levelsContent, lvlButton, cloud, avatarPointer, looseFrame;
    Handle<Node> roadEnd;  // where the avatar waits once every level is won
    std::vector<Handle<LevelButton>> levelButtons;
    std::vector<Handle<Node>> clouds;  // one region for each volume, named by its prefix
    Handle<Image> avatar, avatarProfile, lvlFill;
    Handle<Text> avatarName, coins, lvl, currentEpisode, looseTimer;
    Handle<Button> addMoney, settings, profile, collections, watchad, leaderboard, play, underconstruction;
    Handle<Tournament> tournament;
    Handle<LostWindow> lostWindow;
    Handle<Collections> collectionsWindow;
    Handle<DailyBonus> dailyBonus;
    MapRewards rewards_;
    bool init = false;
};
