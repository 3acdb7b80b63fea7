#pragma once

#include "engine/engine.h"

// One level on the map's road.
class LevelButton : public Component {
public:
    Handle<Node> pivot;  // the part that rises and falls with the road
    Handle<Node> locked;
    Handle<Button> unlocked;
    Handle<Text> level;

    void Awake() override {
        pivot = GetNode().Child("pivot");
        locked = pivot->Child("locked");
        unlocked = pivot->Get<Button>("unlocked");
        level = pivot->Get<Text>("level");
    }
};
