#pragma once

#include "core/data/data.h"
#include "engine/engine.h"

// The older level chooser: a row of countries, and for each a row of its first ten levels, played without a match.
class Menu : public Component {
public:
    static void Build();

    // Sets the player's daily puzzle.
    static void GetDailyCity(int day);

    void Start() override;
    void Update() override;

private:
    static constexpr int kLevelCards = 10;

    void PopulateVolumes();
    void CreateDailyPuzzle();
    void OpenVolume(const DataTypes::Volumes& vol);
    void PopulateLevels(const DataTypes::Volumes& vol);
    void AddLevelSlot(const DataTypes::Volumes& vol, int lvlid, Node& parent);
    void ShowLevels(bool shown) const;
    void UpdateCity() const;
    void SlideIn() const;

    Handle<Node> levelSlot, volumeSlot, levelsList, volumesList, volumes, levels, magnify;
    Handle<Button> backButton, nextCity, settings, leaderboard;
    Handle<Text> score, nextCityName, countryName;
    bool askForRating_ = true;
};
