/*
 * Makes leaderboard rows and lets each one run itself. Populate fills copies of the template from
 * the standings; from then on others write only currentPlace and currentScore, and the row's
 * Update notices the difference, redraws the texts and moves the row. Both boards use the same
 * rows.
 */
#include "play/tournament/tournament_frame.h"

#include "core/cloud/cloud_variables.h"
#include "play/match/matchmaking.h"
#include "play/tournament/tournament.h"

namespace {

// Half the width of 670 that the layout gives the list.
constexpr float kColumn = 335;
constexpr float kGlideSpeed = 500;     // units a second
constexpr float kJumpDistance = 1000;  // a row this far from its place does not glide
constexpr Color kPlayerTint = Color::Hex(0xa6ee7f);

float HeightOf(int place) {
    // Place 1 is at -36 and place 2 at -108, the middles of bands 72 high counted down from the
    // top.
    return TournamentFrame::kPitch * (0.5F - float(place));
}

}  // namespace

void TournamentFrame::Awake() {
    // Populate writes to these handles right after Instantiate, so they are bound here. The names
    // must match those in BuildTemplate.
    frame = GetNode().Child("frame");
    back = frame->Get<Image>();
    place = frame->Get<Text>("place");
    player = frame->Get<Text>("player");
    score = frame->Get<Text>("score");
    reward = frame->Get<Text>("reward");
    avatar = frame->Get<Image>("avatar");
    for (size_t i = 0; i < ribbons.size(); ++i) ribbons[i] = frame->Child(fmt::format("ribbon{}", i + 1));
}

void TournamentFrame::Populate(const Node& rowTemplate, Node& content, const Standings& standings, size_t count) {
    content.DestroyChildren();
    for (size_t i = 0; i < std::min(count, standings.size()); ++i) {
        const TournamentPlayer& entry = standings[i];
        auto& row = rowTemplate.Instantiate(content).Get<TournamentFrame>();
        row.id = entry.id;
        row.currentPlace = int(i) + 1;
        row.currentScore = entry.score;
        row.player->text = entry.name;
        row.avatar->sprite = *entry.avatar;
        if (entry.player) row.back->color = kPlayerTint;
        // The card is 59 high, so at this scale it takes 70.8 of the pitch of 72.
        row.GetNode().At(0, HeightOf(row.currentPlace)).Scaled(1.2F);
        row.Redraw();
    }
    // Room for 100 places and one more, 7272 in all, because the player's row stands at 101 when
    // its place is lower.
    content.size.y = kPitch * (kPlacesShown + 1);
}

std::vector<TournamentFrame*> TournamentFrame::RowsOf(const Node& content) {
    std::vector<TournamentFrame*> rows;
    for (const auto& child : content.Children()) {
        // Populate adds new rows to the same node that it has just cleared, so rows awaiting
        // destruction may still be among the children.
        if (!child->IsDoomed()) rows.push_back(&child->Get<TournamentFrame>());
    }
    return rows;
}

void TournamentFrame::ShowPlayer() const {
    player->text = CloudVariables::Name.Get();
    avatar->sprite = Matchmaking::PlayerAvatar();
}

void TournamentFrame::Redraw() {
    prevScore = currentScore;
    prevPlace = currentPlace;
    place->SetNumber(currentPlace);
    score->SetNumber(currentScore);
    const int coins = Tournament::GetReward(currentPlace);
    reward->text = coins > 0 ? std::to_string(coins) : "-";
    // At place 2 only the second ribbon shows; from place 4 on none does.
    for (int i = 0; const Handle<Node>& ribbon : ribbons) ribbon->SetShown(++i == currentPlace);
}

void TournamentFrame::Update() {
    if (currentScore != prevScore || currentPlace != prevPlace) Redraw();
    // Beyond the last place shown only the player's row stays, just below it.
    const bool listed = currentPlace <= kPlacesShown || id == TournamentPlayer::kPlayerId;
    // Only the inner frame is hidden, not the row's own node, so that Update goes on and can bring
    // the row back.
    frame->SetShown(listed);
    if (!listed) return;

    Vec2& position = GetNode().position;
    const Vec2 target{kColumn, HeightOf(std::min(currentPlace, kPlacesShown + 1))};
    const float distance = (target - position).Length();
    // A move of 13 places is 936 units and glides for nearly two seconds; one of 14 places is 1008
    // and jumps.
    if (distance >= kJumpDistance) {
        position = target;
    } else if (distance > 1) {
        position = MoveTowards(position, target, kGlideSpeed * FrameTime());
    }
}
