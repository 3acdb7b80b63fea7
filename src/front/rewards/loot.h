#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

// One flying reward: it pops out of a point, hops, grows, and flies to its end at a screen's width a second.
class Loot : public Component {
public:
    Vec2 start, end;  // screen pixels
    int maxJumps = -1;

    void Init(Action ev);
    static void AddItems();
    void Update() override;

private:
    Vec2 HopPosition() const;

    Vec2 direction;
    int jumps = 0;
    float t = 0;  // in hops
    float scale = 0, currentScale = 0;
    Action callback;
};

// The scene's fly-ins.
class LootContainer : public Component {
public:
    static inline Handle<LootContainer> instance;
    static void Build();

    // What every coin reward shows: coins from the middle of the screen to the counter.
    static void FlyCoins();

    // `l` is "coins", "coin" or a collection item such as "usa3"; for any other name nothing happens. `ev` runs on
    // arrival.
    void AddLoot(Vec2 pos, Vec2 end, float scale, const std::string& l, Action ev = nullptr);

    void Awake() override { instance = *this; }

private:
    std::vector<const Sprite*> loot;
};
