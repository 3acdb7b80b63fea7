#pragma once

#include <vector>

#include "engine/engine.h"

// One cloud of the curtain: it eases to its rest while the curtain closes, and drifts off while it opens.
class CloudFaderCloud : public Component {
public:
    Vec2 defaultPos;
    Vec2 targetPos;
    bool fade = true;

    void Update() override;
};

// The cloud curtain that covers every change of scene. It starts closed.
class CloudFader : public Component {
public:
    static inline Handle<CloudFader> instance;
    static void Build();

    // Closes it (`inOut`) and runs `ev` 0.7 s after the screen is covered; or holds for a second, runs `ev` and opens
    // it. An action that is still waiting for the curtain to close is replaced.
    static void FadeInOut(bool inOut, Action ev, bool showSpecialClouds);

    // Whether any of it shows.
    static bool IsFadeout();

    void Awake() override { KeepFirst(instance); }
    void Start() override;
    void Update() override;

private:
    static constexpr float kHold = 1;  // seconds

    void AddCloud(Node& node, float exitDistance);

    std::vector<Sprite> cloudTemplates;
    Handle<Node> back;  // its opacity is the curtain's progress
    std::vector<Handle<Node>> specialClouds;
    std::vector<Handle<CloudFaderCloud>> clouds;
    bool fade = true;
    float delay = kHold;
    Action callback;
};
