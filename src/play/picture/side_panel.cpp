/*
 * Shows the participants of a running match as frames that slide to their current places.
 * SidePanel::Start makes one frame for each participant and puts it in place at once; later calls
 * of UpdateBotFrames can merely set targets, and each frame's own Update moves it there. With no
 * running round the panel stays empty and reports no danger.
 */
#include "play/picture/side_panel.h"

#include "play/match/matchmaking.h"

void GameBotFrame::Redraw(const Matchmaking& match, int roundId) const {
    const Node& frame = GetNode();
    frame.Get<Text>("score").SetNumber(bot->score);
    for (size_t i = 0; i < match.roundInfo.size(); ++i) {
        Node& cell = frame.Child(fmt::format("round{}", i + 1));
        cell.SetShown(int(i) <= roundId);
        cell.Get<Text>("text").text = fmt::format("{}/{}", bot->round[i], match.roundInfo[i].count);
    }
}

void GameBotFrame::Update() {
    Node& frame = GetNode();
    // One that climbs passes in front of the others.
    if (targetPos.y > frame.position.y + 1) frame.BringToFront();
    frame.position = MoveTowards(frame.position, targetPos, 1000 * FrameTime());
}

namespace HO {

// On a 16:9 screen x is 16 / 9 * 70 + 100, about 224. Place 0 lies at y -150 and place 1 at -415.
Vec2 SidePanel::PlaceOfFrame(int place) {
    return {Screen().x / Screen().y * 70 + 100, -265 * float(place) - 150};
}

void SidePanel::Start(const Node& gameBotFrame, Node& gameBotContent) {
    if (!Matchmaking::RunningRound()) return;
    roundId = Matchmaking::instance->roundId;
    for (const auto& bot : Matchmaking::instance->gamePlayers) {
        auto& frame = gameBotFrame.Instantiate(gameBotContent).Get<GameBotFrame>();
        frame.bot = bot;
        frame.GetNode().Get<Image>("avatar").sprite = *bot->info.avatar;
        bots.emplace_back(frame);
    }
    UpdateBotFrames(true);
}

bool SidePanel::UpdateBotFrames(bool now) {
    if (bots.empty()) return false;
    const Matchmaking& match = *Matchmaking::instance;
    const int count = match.roundInfo[size_t(roundId)].count;
    bool danger = false;
    for (const Handle<GameBotFrame>& frame : bots) {
        frame->targetPos = PlaceOfFrame(frame->bot->place);
        if (now) frame->GetNode().position = frame->targetPos;
        frame->Redraw(match, roundId);
        // With a count of 10, an opponent raises the alarm from 8 finds on; the player's own finds
        // never do.
        danger |= !frame->bot->info.player && frame->bot->round[size_t(roundId)] >= count - 2;
    }
    danger &= match.IsRoundOpen();
    // This is the first of gamePlayers, whichever place it holds now.
    bots.front()->GetNode().Get<Image>().color =
        danger ? Color{0.8F + 0.2F * std::abs(Wave(3)), 0.75F, 0.65F} : Color{0.7F, 1, 0.7F};
    return danger;
}

}  // namespace HO
