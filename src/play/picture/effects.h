#pragma once

#include "engine/engine.h"

// The short animations of the picture and its overlay.
namespace HO {

// Added to an object when it is found: it swells, wobbles and shrinks away, and only then leaves the list.
class FoundObject : public Component {
public:
    void Start() override;
    void Update() override;

private:
    float t = 0;  // from 0 to 1
};

// The ring that marks an object for up to 20 seconds.
class Hint : public Component {
public:
    Handle<Node> hintObject;

    void Start() override { GetNode().SetOpacity(0); }
    void Update() override;

private:
    static constexpr float maxTime = 20;
    float t = 0;
};

// The points of a find.
class Bonus : public Component {
public:
    void Start() override { GetNode().Scaled(scale); }
    void Update() override;

private:
    float scale = 0.2F;
    float time = 0;
};

}  // namespace HO

// The mark of a misclick.
class Wrong : public Component {
public:
    void Start() override { GetNode().SetOpacity(0); }
    void Update() override;

private:
    float t = 0;  // from 0 to 1
};
