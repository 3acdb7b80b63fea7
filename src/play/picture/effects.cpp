/*
 * Animates found objects, hint rings, point marks and misclick marks; each component counts its
 * own time in Update and sets its node's scale or opacity from it. A hint learns that its object
 * was found from the FoundObject component on that object.
 */
#include "play/picture/effects.h"

#include "core/player/player.h"

namespace HO {

void FoundObject::Start() {
    Player::player->foundobjects.emplace_back(GetNode());
    GetNode().BringToFront();
    GetNode().DestroyChildren();  // whatever it was tucked behind
}

void FoundObject::Update() {
    constexpr float kSwollen = 1.5F, kWobbleFrom = 0.2F, kShrinkFrom = 0.7F;
    t += 0.9F * FrameTime();
    if (t < kWobbleFrom) {
        GetNode().Scaled(std::lerp(1.F, kSwollen, t / kWobbleFrom));
    } else if (t < kShrinkFrom) {
        GetNode().Scaled(kSwollen + 0.1F * std::sin((t - kWobbleFrom) * 6 * kPi));
    } else if (t < 1) {
        // From 1.5 at 0.7 through 0.75 at 0.85 to nothing at 1, about 1.1 real seconds after the
        // start.
        GetNode().Scaled(kSwollen * (1 - t) / (1 - kShrinkFrom));
    } else {
        std::erase(Player::player->items, Handle(GetNode()));
        std::erase(Player::player->foundobjects, Handle(GetNode()));
        SetShown(false);
    }
}

void Hint::Update() {
    t += FrameTime();
    // Full after half a second; the second term takes over in the last second.
    GetNode().SetOpacity(std::min(2 * t, maxTime - t));
    // Once its object is found it skips to its last second, in which it fades.
    if (hintObject && hintObject->TryGet<FoundObject>()) {
        hintObject = {};
        t = std::max(t, maxTime - 1);
    }
    if (t > maxTime) GetNode().Destroy();
    GetNode().Scaled(1 + 0.05F * Wave(4));
}

void Bonus::Update() {
    time += FrameTime();
    // From 0.2 it reaches 1.5 after 0.65 seconds, holds until 2 and is gone 0.7 seconds later.
    scale = time <= 2 ? std::min(scale + 2 * FrameTime(), 1.5F) : scale - 2 * FrameTime();
    if (scale < 0.1F) GetNode().Destroy();
    GetNode().Scaled(scale);
}

}  // namespace HO

void Wrong::Update() {
    t = std::min(t + 1.5F * FrameTime(), 1.F);
    if (t >= 1) GetNode().Destroy();
    GetNode().Scaled(t).SetOpacity(2 * std::sin(kPi * t));
}
