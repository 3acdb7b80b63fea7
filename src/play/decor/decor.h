#pragma once

#include <vector>

#include "engine/engine.h"

// Small motions for things that are only there to be looked at.

// Bobs about the place where it starts.
class WaveAnimation : public Component {
public:
    float speed = 1;
    float amplitude = 10;

    void Start() override;
    void Update() override;

private:
    Vec2 pos;
    float t = 0;  // its phase
};

// A bobbing cloud that picks one of its sprites.
class Cloud : public WaveAnimation {
public:
    std::vector<Sprite> clouds;

    void Start() override;
};

class Rotate : public Component {
public:
    float speed = 1;  // degrees a second, clockwise

    void Update() override { GetNode().rotation = std::fmod(GetNode().rotation - speed * FrameTime(), 360.F); }
};

// Hidden from the start.
class Talk : public Component {
public:
    void Start() override { SetShown(false); }
};

namespace HO {

// Grows and fades in over a second, then wobbles.
class StarAnimator : public Component {
public:
    void Start() override { Update(); }
    void Update() override;

private:
    float t = 0;
};

// An endless band that drifts to the right, a copy of itself filling the gap on its left. One band drives at a time.
class Clouds : public Component {
public:
    float speed = 1;

    void Start() override;
    void Update() override;

private:
    static inline Handle<Clouds> clouds;

    Vec2 pos;
    float t = 0;  // from 0 to 1, over one width
};

}  // namespace HO
