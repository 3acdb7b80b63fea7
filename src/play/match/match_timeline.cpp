// What the match controller does as its timeline counts down.
#include "core/audio/audio_manager.h"
#include "core/cloud/cloud_variables.h"
#include "front/shop/bank.h"
#include "front/shop/rate_prompt.h"
#include "play/curtain/cloud_fader.h"
#include "play/match/matchmaking.h"
#include "play/tournament/lock_out.h"
#include "play/tournament/tournament.h"

namespace {

// The intro runs from 8 to -1, which is 9 timeline seconds or about 6.9 real ones.
constexpr float kTimelineSpeed = 1.3F;
constexpr float kSceneChangeAt = -0.5F;
constexpr float kPanelStaysUntil = 2, kPanelFadesAt = 1;
constexpr float kSlotPitch = 200;
constexpr int kLevelsBeforeRating = 3;

}  // namespace

void Matchmaking::Update() {
    screen_.connecting->SetShown(!clock_.IsKnown());
    clock_.Update();
    if (clock_.IsKnown()) board_.UpdateLeaderboard(clock_.Now());

    const float step = kTimelineSpeed * FrameTime();
    if (roundStartTime > kTimelineEnd) AdvanceTimeline(step);
    if (!gamePlayers.empty()) UpdateSlotRow(step);
}

void Matchmaking::AdvanceTimeline(float step) {
    const float before = std::exchange(roundStartTime, roundStartTime - step);
    // True in the one step that passes the mark, however long the frame: going from 4.01 to 3.98
    // crosses 4, and the next step no longer does.
    const auto crossed = [&](float mark) { return before > mark && roundStartTime <= mark; };
    const bool over = roundId == -1;

    if (roundStartTime <= kTimelineEnd) screen_.HideIntro();
    if (crossed(over ? 28.F : 4.F)) {
        for (const auto& bot : gamePlayers) {
            if (!bot->loose) continue;
            bot->targetPos.y -= kSlotTravel;
            // Takes the slot out of the row, so that UpdateSlotRow no longer overwrites the target
            // set above.
            bot->destroy = true;
        }
    }
    // A result that is closed early jumps over its mark; its slots go with the match.
    if (crossed(over ? 27.F : 3.F)) {
        // NextRound marks at most one loser, and in a first intro there is none. After a defeat it
        // is the player who goes, so the front is then an opponent.
        if (const auto loser = std::ranges::find(gamePlayers, true, &GameBot::loose); loser != gamePlayers.end()) {
            (*loser)->matchSlot->Destroy();
            gamePlayers.erase(loser);
        }
    }
    if (crossed(0)) {
        // From 0 on UpdateSlotRow stops assigning targets, so this shift lasts.
        for (const auto& bot : gamePlayers) bot->targetPos.y += bot->loose ? 0 : kSlotTravel;
        SortPlayers();
    }
    if (over) UpdateResultPanels();
    if (crossed(kSceneChangeAt)) {
        if (over) {
            LeaveResult();
        } else {
            LoadRound();
        }
    }

    // Set to 2 after a round, which holds the windows back for about 1.5 real seconds; a new match
    // starts at 0.
    modeDescDelay -= step;
    if (const RoundInfo* round = RunningRound(); round && roundStartTime > 0 && modeDescDelay <= 0) {
        // A match started by LeaveResult in this very step still stands at the full 8; the cap
        // keeps the countdown one step below.
        screen_.ShowIntro(roundId, *round, int(gamePlayers.size()), std::min(roundStartTime, kIntroLength - step),
                          step);
    } else {
        screen_.WithdrawIntro(step);
    }
}

void Matchmaking::UpdateResultPanels() {
    if (roundStartTime < kPanelFadesAt) {
        screen_.victory.FadeOut();
        screen_.defeat.FadeOut();
    }
    if (roundStartTime <= kPanelStaysUntil) return;
    if (playerIsLoose) screen_.defeat.FadeIn();
    if (!playerIsWinner) return;
    screen_.victory.FadeIn();
    if (Prefs().GetInt("review") == 0 && CloudVariables::Level.Get() >= kLevelsBeforeRating) {
        // This point is reached every frame while the panel is up, so the mark is set before
        // asking; otherwise the prompt would come again each frame.
        Prefs().Set("review", 1);
        RatePrompt::Ask();
    }
}

void Matchmaking::LoadRound() {
    const Level level = Level::At(MatchmakeLevel).value();
    LocalizedString::volume() = MatchmakeCountry = level.prefix;
    MatchmakeVolume = level.volumeIndex;
    MatchmakeLevelId = level.sceneNumber;
    World::Current().LoadScene(level.SceneName());
    roundOpen_ = true;
    CloudFader::FadeInOut(false, nullptr, true);
    // Starts with each round and is lifted in EndInVictory, so a match broken off midway leaves it
    // in force.
    LockOut::StartNow();
    // The second and third round count here and ReturnToMap adds one, so a match of three rounds
    // that ends on the map counts three.
    if (roundId >= 1) Prefs().Increase("PlayLevelsCount");
}

void Matchmaking::LeaveResult() {
    if (continuePlay) {
        // MatchmakeLevel is the next level after a victory and still the same one after a defeat.
        Matchmake(-1);
        return;
    }
    ReturnToMap();
    Tournament::reinit = true;
    CloudFader::FadeInOut(false, nullptr, true);
}

void Matchmaking::UpdateSlotRow(float step) {
    const GameBot& first = *gamePlayers.front();
    const auto gathered = std::ranges::count_if(gamePlayers, [](const auto& bot) { return bot->delay <= 0; });
    // Centres the row on the first slot's start: four gathered slots stand at -300, -100, 100 and
    // 300 from it.
    Vec2 next = first.startPos - Vec2{kSlotPitch * float(gathered - 1) / 2, 0};
    for (const auto& bot : gamePlayers) {
        bot->matchSlot->SetShown(roundStartTime > kTimelineEnd);
        bot->delay -= step;
        if (bot->delay > 0) continue;
        if (roundStartTime > 0 && !bot->destroy) {
            bot->targetPos = next;
            next.x += kSlotPitch;
        }
        bot->Update(*this, first);
    }
}

Routine Matchmaking::WaitForEndMove() {
    while (std::ranges::any_of(gamePlayers, &GameBot::IsMoving)) co_await FixedStep{};
    co_await Seconds{1};
}

void Matchmaking::WireResultButtons() {
    // `leave` answers whether the press ends the result.
    const auto wire = [this](const MatchScreen::Result& panel, Button& button, const std::function<bool()>& leave) {
        button.onClick.Add([this, &panel, leave] {
            if (!panel.TakesPresses()) return;
            AudioManager::Sfx("btn");
            // Jumps ahead to the fade and cannot turn the timeline back: 20 becomes 1, while 0.4
            // stays.
            if (leave()) roundStartTime = std::min(roundStartTime, kPanelFadesAt);
        });
    };
    wire(screen_.victory, *screen_.victory.close, [] { return true; });
    wire(screen_.defeat, *screen_.defeat.close, [] { return true; });
    wire(screen_.victory, *screen_.victory.proceed, [this] {
        // EndInVictory has already moved on to the next index, which equals the count after the
        // last level.
        continuePlay = MatchmakeLevel < Level::Count();
        return true;
    });
    wire(screen_.defeat, *screen_.defeat.proceed, [this] {
        // Once paid, the left side is true and a second press spends nothing.
        continuePlay = continuePlay || CloudVariables::TrySpend(LockOut::kPriceToSkip);
        if (!continuePlay) Bank::instance->Show();
        return continuePlay;
    });
}
