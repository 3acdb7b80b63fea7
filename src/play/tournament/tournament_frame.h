#pragma once

#include <array>

#include "play/tournament/weekly_board.h"

// One row of a leaderboard. It keeps its texts in step with its place and score, and glides to its place.
class TournamentFrame : public Component {
public:
    static constexpr int kPitch = 72;
    static constexpr int kPlacesShown = 100;

    // Adds the hidden template to `parent`.
    static Node& BuildTemplate(Node& parent);

    // Replaces the rows in `content` by copies of the template for the first `count` entries.
    static void Populate(const Node& rowTemplate, Node& content, const Standings& standings, size_t count);

    // The rows in `content`, less those that are about to be destroyed.
    static std::vector<TournamentFrame*> RowsOf(const Node& content);

    int id = 0;
    int currentScore = 0;
    int currentPlace = 0;

    // Takes the player's present name and avatar.
    void ShowPlayer() const;

    void Awake() override;
    void Update() override;

private:
    void Redraw();

    Handle<Node> frame;
    Handle<Text> place, player, score, reward;
    Handle<Image> avatar, back;
    std::array<Handle<Node>, 3> ribbons;
    int prevScore = -1;
    int prevPlace = -1;
};
