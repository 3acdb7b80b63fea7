/*
 * Ties a participant's data to its slot on the match screen. The constructor fills the slot in its
 * matchmaking look, and EnableRoundResult switches it to name, score and cup. Update first brings
 * the slot up to date, then the bot's pace.
 */
#include "play/match/game_bot.h"

#include "play/match/matchmaking.h"

GameBot::GameBot(TournamentPlayer entry, Node& slot)
    : info(std::move(entry)), matchSlot(slot), startPos(slot.position), targetPos(slot.position) {
    slot.Get<Image>().sprite = *info.avatar;
    slot.Child("frame_player").SetShown(info.player);
    slot.Child("frame_opponent").SetShown(!info.player);
    slot.Get<Text>("name").text = slot.Get<Text>("name_matchmaking").text = info.name;
    slot.Get<Text>("score").SetNumber(currentScore);
    ShowResult(false);
}

// Gives 0 when no round is running or this participant has no entry for it, as with a roundId of
// -1.
int GameBot::ObjectsFound() const {
    const int roundId = Matchmaking::instance->roundId;
    return roundId >= 0 && roundId < std::ssize(round) ? round[size_t(roundId)] : 0;
}

bool GameBot::IsMoving() const {
    // The easing slows down near its target, so being within 10 units counts as having arrived.
    return (matchSlot->position - targetPos).Length() > 10;
}

void GameBot::EnableRoundResult() const {
    ShowResult(true);
}

void GameBot::ShowResult(bool shown) const {
    for (const char* part : {"name", "score", "cup"}) matchSlot->Child(part).SetShown(shown);
    matchSlot->Child("name_matchmaking").SetShown(!shown);
}

Image& GameBot::Frame() const {
    return matchSlot->Get<Image>(info.player ? "frame_player" : "frame_opponent");
}

void GameBot::Update(Matchmaking& instance, const GameBot& player) {
    UpdateSlot();
    UpdatePace(instance, player);
}

void GameBot::UpdateSlot() {
    if (loose && !IsMoving()) {
        // Changes every quarter of a second: at 1.3 s the count is 5, which is odd, so the frame
        // is tinted red.
        const float blink = int64_t(World::Current().Time() * 4) % 2 == 1 ? 0.6F : 1;
        Frame().color = {1, blink, blink};
    }
    // Adds one point per frame, and waits until the slot has arrived.
    if (currentScore < score && !IsMoving()) matchSlot->Get<Text>("score").SetNumber(++currentScore);
    matchSlot->position += (targetPos - matchSlot->position) * std::min(1.F, FrameTime() * 4);
}
