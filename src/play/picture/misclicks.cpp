/*
 * Counts misclicks and turns them into strikes. Add does the counting and either opens the lock
 * window or fails the match, while Update forgets old misclicks and runs the lock's timer. The
 * window's visibility is itself the locked state.
 */
#include "play/picture/misclicks.h"

#include "core/audio/audio_manager.h"
#include "play/match/matchmaking.h"

namespace HO {
namespace {

constexpr int kMisclicksPerStrike = 4;
constexpr float kLockTime = 5.5F, kMemory = 10;  // seconds

}  // namespace

void Misclicks::Start(const Node& overlay) {
    wrong = overlay.Child("wrong");
    wrongWindow = overlay.Child("panel/wrong");
    wrongTimerLabel = wrongWindow->Get<Text>("frame/timer");
    wrongsRemaining = wrongWindow->Get<Text>("frame/warningsremaining");
    wrong->Hide();
    wrongWindow->Hide();
}

void Misclicks::Add() {
    if (IsLocked()) return;
    // Each miss starts the ten seconds again, so the count lapses only after a pause of that
    // length.
    clearWrong = kMemory;
    AudioManager::Sfx("wrong");
    wrong->Instantiate(*wrong->Parent()).SetWorldPosition(CurrentInput().Pointer());
    if (++mistakes < kMisclicksPerStrike) return;

    mistakes = 0;
    // From 2, the first two strikes leave 1 and 0 and lock the picture; the third leaves -1 and
    // fails the match.
    if (--warningsRemaining >= 0) {
        AudioManager::Sfx("missclick");
        wrongTimer = kLockTime;
        wrongWindow->Show();
    } else if (Matchmaking::RunningRound()) {
        Matchmaking::instance->FailSilent(true);
    }
}

void Misclicks::Update() {
    clearWrong = std::max(0.F, clearWrong - FrameTime());
    if (clearWrong == 0) mistakes = 0;
    if (IsLocked()) UpdateLock();
}

void Misclicks::UpdateLock() {
    // The fraction is cut off, so the display runs from 00:05 to 00:00. The format has room for
    // one digit, which keeps kLockTime below 10.
    wrongTimerLabel->text = fmt::format("00:0{}", int(wrongTimer));
    wrongsRemaining->text = fmt::format("{} {}", Localize("misclickremaining"), warningsRemaining);
    wrongTimer -= FrameTime();
    // Hiding the window is what ends the lock, as IsLocked looks at nothing else.
    if (wrongTimer < 0) wrongWindow->Hide();
}

}  // namespace HO
