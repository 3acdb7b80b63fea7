/*
 * Ties a window's visibility to the player's pause flag and animates windows: Dim darkens a
 * backdrop in a routine, while PopIn advances with its owner's calls to Update.
 */
#include "core/ui/modal_window.h"

#include "core/audio/audio_manager.h"
#include "core/player/player.h"
#include "core/ui/theme.h"

namespace {

constexpr float kSmallest = 0.8F;

Routine Darken(Image& backdrop) {
    backdrop.color = kClear;
    for (float t = 0; t < 1;) {
        t += kFixedStep;
        co_await FixedStep{};
        backdrop.color = kBlack.WithAlpha(ui::kDimmed.a * t);
    }
}

}  // namespace

ModalWindow::~ModalWindow() {
    // A window already dismissed holds nothing, so its end must not clear a pause that another
    // window may have taken since.
    if (holdsPause_) ReleasePause();
}

void ModalWindow::Open() {
    SetShown(true);
    Player::player->pause = holdsPause_ = true;
}

void ModalWindow::ReleasePause() {
    holdsPause_ = false;
    if (Player* player = Player::player.Get()) player->pause = false;
}

void ModalWindow::Dismiss() {
    ReleasePause();
    SetShown(false);
}

void ModalWindow::DismissByButton() {
    AudioManager::Sfx("btn");
    Dismiss();
}

void ModalWindow::Dim() {
    // A second Dim stops the first, or two routines would write the same colour.
    StopRoutines();
    StartRoutine(Darken(GetNode().Get<Image>()));
}

void PopIn::Open(Node& window) {
    window.Show();
    close = false;
    t = kSmallest;
    Apply(window);
}

bool PopIn::Update(Node& window) {
    t += close ? -FrameTime() : FrameTime();
    // Tested before the clamp, which would erase the undershoot that marks the end of closing.
    const bool closed = t < kSmallest;
    t = std::clamp(t, kSmallest, 1.F);
    Apply(window);
    if (closed) window.Hide();
    return closed;
}

void PopIn::Apply(Node& window) const {
    // At t = 0.9 the window is half opaque and its content at 90 % size.
    window.SetOpacity((t - kSmallest) / (1 - kSmallest));
    // A root's scale belongs to the screen, so its content is what grows.
    for (const auto& child : window.Children()) child->Scaled(t);
}
