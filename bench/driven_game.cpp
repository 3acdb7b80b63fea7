/*
 * Steers the game through the playtest driver and shows its draw list in a window of the same
 * process. The constructor prepares the player's state, and the calls after it play on from there.
 * Waiting on the driver moves the game forward; drawing is a separate step.
 */
#include "driven_game.h"

#include "play/curtain/cloud_fader.h"
#include "play/match/matchmaking.h"
#include "playtest/observe.h"

namespace bench {
namespace {

constexpr Vec2 kScreen{1920, 1080};
constexpr int kFrames = 600;

}  // namespace

DrivenGame::DrivenGame(int levelsWon)
    : clock_(platform::SystemClock().UtcNow()), window_({.size = kScreen}, platform::DataFolder::FindAssets()) {
    const Game::Options options{
        .data = folder_.Path(), .assets = platform::DataFolder::FindAssets(), .screen = kScreen};
    driver_.emplace(options, clock_);
    driver_->SetCloud("Name", "Ada");
    driver_->SetCloud("Level", levelsWon);
    driver_->SetCloud("Trophies", 150);
    driver_->SetPreference("review", 1);
    // Replacing the driver ends the first game before the second boots on the same folder and
    // clock, so the values set above are there from its start.
    driver_.emplace(options, clock_);
    driver_->Wait(3);
}

void DrivenGame::Present() {
    window_.TakeEvents();
    window_.Present(World::Current().Draw(), driver_->GetGame().GetDesktop().fonts);
}

DrivenGame::FrameTimes DrivenGame::MeasureFrames() {
    Present();
    std::vector<double> whole, ownWork;
    for (int frame = 0; frame < kFrames; ++frame) {
        const Time::time_point start = Time::now();
        driver_->Wait(playtest::Driver::kFrame);
        const DrawList& list = World::Current().Draw();
        // Taken before the window is touched, so this figure leaves out events and presenting,
        // which the whole frame includes.
        ownWork.push_back(Milliseconds(Time::now() - start));
        window_.TakeEvents();
        window_.Present(list, driver_->GetGame().GetDesktop().fonts);
        whole.push_back(Milliseconds(Time::now() - start));
    }
    return {Percentile(whole, 0.5), Percentile(ownWork, 0.99)};
}

void DrivenGame::PlayUntil(const std::function<bool()>& done) {
    for (int step = 0; !done(); ++step) {
        if (step > 1000) throw std::runtime_error("the match does not go on");
        for (const std::string& name : playtest::Listed()) driver_->Tap(name);
        driver_->Wait(1.2);
        Present();
    }
}

void DrivenGame::WinLevel(int index) {
    driver_->StartMatch(index);
    PlayUntil(Matchmaking::RunningRound);
    // Waiting for the round to begin comes first, because before that this condition would already
    // hold and the level would pass for finished.
    PlayUntil([] { return !Matchmaking::RunningRound(); });
    driver_->Wait(1);
    driver_->Tap("victoryClose");
    PlayUntil([] { return !CloudFader::IsFadeout(); });
}

}  // namespace bench
