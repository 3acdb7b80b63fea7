#pragma once

#include <memory>
#include <vector>

#include "play/match/game_bot.h"

// One participant in the side panel: avatar, match score and the finds of each round so far.
class GameBotFrame : public Component {
public:
    std::shared_ptr<GameBot> bot;
    Vec2 targetPos;

    // The finds of each round up to `roundId`.
    void Redraw(const Matchmaking& match, int roundId) const;
    void Update() override;
};

namespace HO {

// The participants, in the order of their finds. It shows the round that its picture was loaded for, to its end: the
// match moves on to the next round as soon as someone completes this one.
class SidePanel {
public:
    // Where a frame of that place belongs in the panel's container.
    static Vec2 PlaceOfFrame(int place);

    void Start(const Node& gameBotFrame, Node& gameBotContent);

    // `now` puts the frames in their places at once. Returns whether an opponent is about to finish the round.
    bool UpdateBotFrames(bool now);

private:
    std::vector<Handle<GameBotFrame>> bots;
    int roundId = -1;
};

}  // namespace HO
