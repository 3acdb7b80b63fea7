#pragma once

#include <array>

#include "core/player/player.h"

// A country's card. Its parts are the template's children.
class VolumeSlot : public Component {
public:
    Handle<Image> preview;
    Handle<Button> button;
    Handle<Text> solved;
    Handle<Node> comingsoon, back;
    int vol = 0;

    void Awake() override;
};

// A level's card: its picture, its name and the run's record of it.
class LevelSlot : public Component {
public:
    Handle<Button> button;
    int vol = 0;  // the volume's id
    int lvl = 0;  // the scene number

    void SetPreview(const Sprite& sprite) const;

    // `dp` marks the daily puzzle.
    void SetStats(const StringIntPair* stats, bool dp) const;

    // Shows for two seconds that the previous level comes first.
    void AnimateQuestion();

    // Clears the card.
    void NewLevel() const;

    void Awake() override;

private:
    Routine TurnQuestion();

    Handle<Image> preview, slot;
    Handle<Text> title, time, found, mistakes;
    Handle<Node> unknown, completeprev, dailypuzzle;
    std::array<Handle<Node>, 3> stars, modes;
};
