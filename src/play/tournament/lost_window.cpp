/*
 * Holds a level back while a lock-out lasts. Show runs the start action at once when no time is
 * left; otherwise the window opens, and Update recounts the time until it can run the action and
 * close.
 */
#include "play/tournament/lost_window.h"

#include "core/audio/audio_manager.h"
#include "core/cloud/cloud_variables.h"
#include "front/map/levels_map.h"
#include "front/shop/bank.h"
#include "play/match/matchmaking.h"
#include "play/tournament/lock_out.h"

std::string LostWindow::GetRemainingTime() {
    const auto start = LockOut::Start();
    if (!start) return "";
    const Ticks left = *start + LockOut::kLength - Matchmaking::currentTime();
    // A start that lies ahead of the clock is void.
    if (left <= Ticks() || left > LockOut::kLength) {
        LockOut::Lift();
        return "";
    }
    // With 9 min 30 s left this gives "00:09", and with 45 s left "00:45".
    return fmt::format("00:{:02}", left >= 1min ? left / 1min : left / 1s);
}

void LostWindow::Start() {
    SetShown(false);
    OnPress(*closeButton, [this] { SetShown(false); });
    OnPress(*payButton, [this] { Pay(); });
}

void LostWindow::Show(Action startLevel) {
    okEvent = std::move(startLevel);
    timer->text = GetRemainingTime();
    if (timer->text.empty()) {
        RunOnce(okEvent);
    } else {
        SetShown(true);
    }
}

void LostWindow::Update() {
    arrow->rotation -= 30 * FrameTime();
    timer->text = GetRemainingTime();
    if (!timer->text.empty()) return;
    RunOnce(okEvent);
    SetShown(false);
}

void LostWindow::Pay() {
    if (!CloudVariables::TrySpend(LockOut::kPriceToSkip)) {
        Bank::instance->Show();
        return;
    }
    LevelsMap::updateCoins = true;
    // Lifted before the level starts, so that the next Update finds no time left and hides the
    // window.
    LockOut::Lift();
    RunOnce(okEvent);
}
