/*
 * Closes and opens a curtain of clouds over a backdrop whose opacity measures the progress.
 * FadeInOut stores the direction and the action; Update passes the direction to each cloud,
 * changes the opacity and decides when the action runs. Each cloud eases by itself between its
 * rest and its exit.
 */
#include "play/curtain/cloud_fader.h"

#include "core/audio/audio_manager.h"

namespace {

constexpr int kClouds = 50;
constexpr float kActionDelay = 0.7F;

}  // namespace

void CloudFaderCloud::Update() {
    Vec2& position = GetNode().position;
    // The share is capped at 1, so a long frame lands on the goal instead of overshooting it.
    const float step = std::min(1.F, FrameTime() * (fade ? 4.F : 1.F));
    position += ((fade ? defaultPos : targetPos) - position) * step;
}

void CloudFader::Start() {
    for (int i = 0; i < kClouds; ++i) {
        Node& cloud = GetNode().AddChild("CloudFaderCloud");
        cloud.Add<Image>().ShowAtNaturalSize(Dice().Pick(cloudTemplates));
        const int x = Dice().Int(0, 1500) - 683, y = Dice().Int(0, 768) - 384;
        cloud.At(float(x), float(y)).Scaled(Dice().Real(0.8F, 1.2F));
        // Clouds leave by the side they rest on, 1200 to 4000 units away.
        AddCloud(cloud, (x < 0 ? -1000.F : 1000.F) * Dice().Real(1.2F, 4));
    }
    // These leave across the screen, by the side opposite their own.
    for (const Handle<Node>& cloud : specialClouds) {
        cloud->BringToFront();
        AddCloud(*cloud, (cloud->position.x < 0 ? 1500.F : -1500.F) * Dice().Real(3, 4));
    }
}

void CloudFader::AddCloud(Node& node, float exitDistance) {
    CloudFaderCloud& cloud = node.Add<CloudFaderCloud>();
    cloud.defaultPos = node.position;
    cloud.targetPos = node.position + Vec2{exitDistance, 0};
    clouds.emplace_back(cloud);
}

void CloudFader::FadeInOut(bool inOut, Action ev, bool showSpecialClouds) {
    if (!instance) return;
    AudioManager::Sfx("woosh");
    instance->SetShown(true);
    instance->callback = std::move(ev);
    instance->fade = inOut;
    if (!inOut) return;
    for (const Handle<Node>& node : instance->specialClouds) {
        const CloudFaderCloud& cloud = node->Get<CloudFaderCloud>();
        // Mirrors the exit about the rest, so a big cloud enters from one side and later leaves by
        // the other. One resting at -560 with an exit 5000 to the right starts at -5560.
        node->position = cloud.defaultPos - (cloud.targetPos - cloud.defaultPos);
        node->SetShown(showSpecialClouds);
    }
}

bool CloudFader::IsFadeout() {
    return instance && instance->back->Opacity() > 0;
}

void CloudFader::Update() {
    if (CurrentInput().LetterPressed('f')) fade = !fade;
    if (!fade) {
        delay -= FrameTime();
        if (delay > 0) return;
    }
    for (const Handle<CloudFaderCloud>& cloud : clouds) cloud->fade = fade;
    back->SetOpacity(back->Opacity() + (fade ? FrameTime() : -FrameTime()));

    if (!fade) {
        if (back->Opacity() == 0) SetShown(false);
        // Runs as the opening begins, right after the hold, and not when the curtain has gone.
        RunOnce(callback);
    } else if (back->Opacity() == 1) {
        // Update comes here in every frame while the curtain is closed; emptying the callback
        // keeps the action from being scheduled twice.
        if (callback) StartRoutine(waitThenCallback(kActionDelay, std::exchange(callback, nullptr)));
        // Renewed while fully closed, so the hold counts from the moment the opening is requested.
        delay = kHold;
    }
}
