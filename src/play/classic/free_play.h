#pragma once

#include <string>

#include "core/data/data.h"
#include "engine/engine.h"

// The older screens play a level on its own, with no match around it.

// Set before such a screen changes the scene.
class Fader : public Component {
public:
    static inline Handle<Fader> fader;
    static inline bool fadein = false;

    // Sets the flag, and runs the action a second later unless `owner` is hidden first.
    static void Then(Component& owner, Action action);

    void Awake() override {
        fader = *this;
        SetShown(false);
    }
};

namespace FreePlay {

constexpr int kStarsToGoOn = 3;

// The id of a level's record, such as "6_7".
std::string RecordId(int volumeId, int sceneNumber);

// Null when there is none with that id.
const DataTypes::Volumes* FindVolume(int volumeId);

// Makes it the player's current level and loads its picture.
void Start(int volumeId, int sceneNumber);

}  // namespace FreePlay
