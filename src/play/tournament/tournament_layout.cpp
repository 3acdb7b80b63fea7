/*
 * Builds the node trees of both leaderboards and fills the handles that their classes use. The two
 * share the window, list, winner and row builders, so a change in one of those shows on both
 * boards. Tournament::Build also builds the previous board, which its own button opens.
 */
#include "core/ui/kit.h"
#include "play/tournament/tournament.h"

using namespace ui;

namespace {

// The boards are the busiest screens; a backdrop of their own spares drawing the map beneath them.
Node& Window(Node& root) {
    // The backdrop is itself the window node: hiding what this returns hides the board's whole
    // content, while the root with its component stays shown.
    Image& backdrop = Backdrop(root.AddChild("window").Stretched());
    backdrop.sprite = SpriteLibrary::Get("arena");
    backdrop.color = kWhite;
    return backdrop.GetNode();
}

Node& List(Node& panel, float x) {
    Node& well = Art(panel, "well", "inset", {x, -34, 700, 750}).GetNode();
    Node& content = *Scroller(well, "list", {0, 0, 670, 724}, ScrollView::Axis::kVertical).content;
    // A card is 548 wide and scaled by 1.2, so half of it is about 329, which fits within this
    // reach.
    content.childReach = 400;  // a row reaches this far from where it stands
    return content;
}

Image& Winner(Node& parent, int place, const Place& at) {
    Image& avatar = Portrait(parent, fmt::format("winner{}", place), at);
    // The frame is 12 percent larger than the portrait: about 130 around one of 116, and about 157
    // around one of 140.
    Art(avatar.GetNode(), "frame", "avatar-frame", {0, 0, at.w * 1.12F, at.h * 1.12F}).color = kGold;
    Node& medal =
        Art(avatar.GetNode(), "medal", fmt::format("icons/medal-{}", place), {4, -4, 66, 66, kTopLeft}).GetNode();
    Label(medal, "place", {0, 7, 40, 34}, {24}, std::to_string(place));
    return avatar;
}

}  // namespace

// TournamentFrame::Awake finds the children by the names given here, so a renamed or missing one
// breaks every copied row. The ribbons are added before the place label because they share its
// spot and the number belongs on top of the medal.
Node& TournamentFrame::BuildTemplate(Node& parent) {
    Node& row = Group(parent, "row", {.anchor = kTopLeft});
    row.Hide();
    row.Add<TournamentFrame>();
    Node& body = Art(row, "frame", "card", {0, 0, 548, 59}).GetNode();
    body.clipsChildren = true;  // so that the rows out of view cost nothing to draw
    for (int i = 1; i <= 3; ++i)
        Art(body, fmt::format("ribbon{}", i), fmt::format("icons/medal-{}", i), {-236, -1, 56, 56});
    Label(body, "place", {-236, 2, 52, 40}, {22});
    Portrait(body, "avatar", {-180, 2, 44, 44});
    Label(body, "player", {-52, 2, 190, 34}, {23, kInk, kClear, Text::Align::kStart});
    Art(body, "cup", "icons/cup", {66, 2, 32, 32});
    Label(body, "score", {122, 2, 72, 34}, {23, kInk, kClear, Text::Align::kStart});
    Art(body, "coin", "coin", {184, 2, 30, 30});
    Label(body, "reward", {232, 2, 56, 34}, {23, kInk, kClear, Text::Align::kStart});
    return row;
}

Tournament& Tournament::Build() {
    Node& root = Canvas("tournament", kWindows);
    Tournament& board = root.Add<Tournament>();
    board.window = Window(root);
    Node& panel = Panel(*board.window, {0, -24, 1300, 920}, "tournamentheader");
    board.close = CloseButton(panel);
    board.content = List(panel, -250);
    // The template hangs on the root and not in the list, because Populate destroys all children
    // of the list's content before it copies the template.
    board.frame = TournamentFrame::BuildTemplate(root);

    Art(panel, "cup", "icons/cup", {360, 220, 230, 230});
    board.remainingTime = Counter(panel, "remainingTime", "icons/clock", {370, 50, 380, 70});
    for (int place = 1; place <= 3; ++place) {
        // The first place stands in the middle at 360, the second 152 to its left and the third
        // 152 to its right, both 30 lower.
        const float x = place == 1 ? 360.F : place == 2 ? 208.F : 512.F;
        // The array counts from 0, and Tournament::PopulateList fills it in the order of last
        // week's standings.
        board.previousAvatars[size_t(place) - 1] = Winner(panel, place, {x, place == 1 ? -140.F : -170.F, 116, 116});
    }
    board.previous = TextButton(panel, "previous", "tournamentprevious", {360, -335, 440, 110}, "blue");
    board.prevTournament = PrevTournament::Build();
    return board;
}

PrevTournament& PrevTournament::Build() {
    Node& root = Canvas("prevTournament", kWindows);
    PrevTournament& board = root.Add<PrevTournament>();
    board.window = Window(root);
    Node& panel = Panel(*board.window, {0, -24, 1520, 920});
    board.header = Ribbon(panel, {0, -8, 1140, 130, kTop});
    board.close = CloseButton(panel);
    board.content = List(panel, 360);
    board.frame = TournamentFrame::BuildTemplate(root);

    // Places the score, and the coins 66 below it. For the winner, whose portrait is at y 250,
    // that means 128 and 62.
    const auto results = [&](PodiumSlot& slot, float x, float y) {
        slot.score = Counter(panel, "score", "icons/cup", {x + 6, y, 180, 52});
        slot.coins = Counter(panel, "coins", "coin", {x + 6, y - 66, 180, 52});
    };
    for (int place = 1; place <= 3; ++place) {
        const Vec2 at{place == 1 ? -360.F : place == 2 ? -585.F : -135.F, place == 1 ? 250.F : 205.F};
        // PrevTournament::PopulateList relies on this order: places 1 to 3 first, and the player's
        // own slot at the back.
        PodiumSlot& slot = board.podium[size_t(place) - 1];
        slot.avatar = Winner(panel, place, {at.x, at.y, 140, 140});
        results(slot, at.x, at.y - 122);
    }
    Art(panel, "own", "inset", {-360, -225, 680, 368});
    board.info = Label(panel, "info", {-360, -126, 620, 130}, {32});
    PodiumSlot& own = board.podium.back();
    // A plain portrait and not a Winner, since the player's place may be any number and there are
    // medals for only three.
    own.avatar = Portrait(panel, "player", {-470, -290, 140, 140});
    // The portrait doubles as the cheat button, so the image has to take taps.
    own.avatar->catchesTaps = true;
    board.cheat = own.avatar->GetNode().Add<Button>();
    results(own, -260, -257);
    return board;
}
