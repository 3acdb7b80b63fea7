/*
 * Moves decorative nodes: bobbing clouds, pulsing stars and an endless cloud band. Each motion is
 * computed from a stored start or the elapsed time, so errors do not pile up.
 */
#include "play/decor/decor.h"

void WaveAnimation::Start() {
    // A random phase keeps neighbours from bobbing in step.
    t = float(Dice().Int(0, 100));
    pos = GetNode().position;
}

void WaveAnimation::Update() {
    GetNode().position = pos + Vec2{0, amplitude * Wave(speed, t * speed)};
}

void Cloud::Start() {
    WaveAnimation::Start();
    GetNode().Get<Image>().ShowAtNaturalSize(Dice().Pick(clouds));
}

namespace HO {

void StarAnimator::Update() {
    t += FrameTime();
    const float grown = std::min(t, 1.F);
    GetNode().scale = Vec2{1 + 0.1F * std::sin(4 * t), 1 + 0.1F * std::cos(5 * t)} * grown;
    GetNode().Get<Image>().color = kWhite.WithAlpha(grown);
}

void Clouds::Start() {
    // The copy made below carries this component too; without this test it would copy itself in
    // turn.
    if (clouds) return;
    clouds = *this;
    Node& band = GetNode();
    pos = band.position;
    // Copied beside the band first: a node cannot be copied into itself.
    Node& copy = band.Instantiate(*band.Parent());
    copy.SetParent(band);
    copy.AnchoredTo(kCentre).At(-band.size.x, 0).Scaled(1);
}

void Clouds::Update() {
    if (clouds.Get() != this) return;
    t += FrameTime() * 0.02F * speed;
    // After a full width the copy lies where the band began, so the jump back does not show. At
    // speed 1 that takes 50 seconds.
    if (t >= 1) t = 0;
    GetNode().position = pos + Vec2{t * GetNode().size.x, 0};
}

}  // namespace HO
