// When a simulated opponent finds something. All times here are real seconds.
#include "core/audio/audio_manager.h"
#include "core/cloud/cloud_variables.h"
#include "front/shop/bank.h"
#include "front/windows/message_box.h"
#include "play/curtain/cloud_fader.h"
#include "play/match/matchmaking.h"
#include "play/picture/ho_interface.h"

namespace {

constexpr float kFirstWaitAt = 1, kFirstMoveAt = 2;  // seconds into the round
constexpr float kGraceAfterTap = 3;
constexpr float kShortestWait = 5;

float NextWait() {
    const float scale = Matchmaking::BotTimeScale();
    const float wait = Dice().Real(10 * scale, 20 * scale);
    // At a scale of 0.4 the draw runs from 4 to 8; a 4.3 is replaced by a draw between 5 and 10.
    return wait < kShortestWait ? Dice().Real(kShortestWait, 2 * kShortestWait) : wait;
}

// The last find of the opponent that can win takes long, so that the player has a chance.
float FinishingWait(int level) {
    // With the setting at 1, level 0 gives 90 and so 72 to 108 seconds; from level 60 on the base
    // stays at 30.
    const float wait = Use<RemoteSettings>().GetFloat("BotWinTime", 1) * float(std::max(90 - level, 30));
    return Dice().Real(0.8F * wait, 1.2F * wait);
}

}  // namespace

float Matchmaking::BotTimeScale() {
    const RemoteSettings& remote = Use<RemoteSettings>();
    const auto objectsSeen = float(std::clamp(Prefs().GetInt("Start" + World::Current().SceneName()), 1, 60));
    const int levelsWon = CloudVariables::Level.Get();
    // Without a level won the infinite term lands on the upper bound, so newcomers meet the
    // slowest opponents and nothing is divided by zero. A scene count of 6 and 20 levels won give
    // 0.5 + 0.25 = 0.75.
    const float scale = 0.5F * (3 / objectsSeen + 0.5F) + (levelsWon == 0 ? INFINITY : 0.5F * (10 / float(levelsWon)));
    const float bounded =
        std::min(std::max(scale, remote.GetFloat("BotMinTimeScale", 0.6F)), remote.GetFloat("BotMaxTimeScale", 1.2F));
    return remote.GetFloat("BotIQ", 1) * bounded;
}

void GameBot::UpdatePace(Matchmaking& instance, const GameBot& player) {
    if (info.player || !instance.IsRoundOpen() || CloudFader::IsFadeout()) return;
    const float before = std::exchange(timePlaying, timePlaying + FrameTime());
    // Drawn in the one frame that passes the first second; NextRound sets timePlaying back to 0
    // for the next round.
    if (before < kFirstWaitAt && timePlaying >= kFirstWaitAt) timeToNextMove = NextWait();
    if (timePlaying <= kFirstMoveAt || Bank::IsOpen() || MessageBox::IsOpen() ||
        HO::HOInterface::IsVisibleWrongWindow())
        return;

    // A press raises a short wait to 3 seconds: 0.5 becomes 3, 8 stays.
    if (CurrentInput().PointerWentDown()) timeToNextMove = std::max(timeToNextMove, kGraceAfterTap);
    timeToNextMove -= FrameTime();
    if (timeToNextMove <= 0) NextMove(instance, player);
}

void GameBot::NextMove(Matchmaking& instance, const GameBot& player) {
    if (!instance.IsRoundOpen()) return;
    // The test is on the match's last round, so before it these opponents only ever catch up.
    const bool nearlyDone = round.back() >= instance.roundInfo.back().count - 1;
    // Holding back is no find: it just draws a new wait, after which the counts are compared
    // again.
    if (!winner && !nearlyDone && ObjectsFound() >= player.ObjectsFound()) {
        const float scale = Matchmaking::BotTimeScale();
        timeToNextMove = Dice().Real(10 * scale, 30 * scale);
        return;
    }
    AudioManager::Sfx("opponentFound");
    instance.AIMove(*this, Dice().Int(0, 100) <= 70 ? 1 : 2);
    timeToNextMove = NextWait();

    // Asked again after AIMove, which may have ended the round or the match; null then means there
    // is nothing left to finish.
    const RoundInfo* running = Matchmaking::RunningRound();
    if (winner && running && ObjectsFound() >= running->count - 1)
        timeToNextMove = FinishingWait(instance.MatchmakeLevel);
}
