#pragma once

#include <vector>

#include "engine/engine.h"

// A spinning coin that flies to its target and adds to the player's gold there.
class Coin : public Component {
public:
    Vec2 target;  // screen pixels
    std::vector<Sprite> sprites = {SpriteLibrary::Get("coin"), SpriteLibrary::Get("coin-turn-1"),
                                   SpriteLibrary::Get("coin-turn-2"), SpriteLibrary::Get("coin-turn-1")};

    void Update() override;

private:
    float age_ = 0;
};
