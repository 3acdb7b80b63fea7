/*
 * Builds the calendar window: twenty cards in rows of seven, each holding every look of its chest
 * for DailyBonus to switch between.
 */
#include "core/ui/kit.h"
#include "front/rewards/daily_bonus.h"

using namespace ui;

namespace {

constexpr std::array<int, DailyBonus::kDays> kCoins = {5,  5,  10, 10, 20, 10, 10, 15, 15, 30,
                                                       15, 15, 20, 20, 40, 20, 25, 25, 30, 100};
constexpr int kColumns = 7;
constexpr Vec2 kPitch{208, 240};

Node& Chest(Node& panel, int id) {
    // The last card is twice as wide, with a second chest that is always shut.
    const bool last = id == DailyBonus::kDays - 1;
    const int row = id / kColumns;
    // Seven columns are centred on 0. The last card is id 19, in row 2 and column 5: (5 - 3 + 0.5)
    // * 208 = 520, the middle of two places, with a width of 404.
    const float column = float(id % kColumns - 3) + (last ? 0.5F : 0);
    const Place place{column * kPitch.x, 186 - float(row) * kPitch.y, kPitch.x * (last ? 2.F : 1.F) - 12,
                      kPitch.y - 12};
    // The amount becomes the card's name, and DailyBonus::Collect reads the payment from that
    // name, so it has to stay a plain number.
    const std::string coins = std::to_string(kCoins[size_t(id)]);
    Node& card = ArtButton(panel, coins, "card", place).GetNode();
    if (last) card.Get<Image>().color = kGold;

    Node& content = Group(card, "content");
    const Place chest{last ? 70.F : 0.F, 4, 146, 130};
    // Mirrored to the other side, so on the last card it stands beside the chest that opens. On
    // the others x is 0 and the two coincide.
    Art(content, "closed", "chest/closed", {-chest.x, chest.y, chest.w, chest.h});
    Art(content, "empty", "chest/empty", chest);
    // Ring and chest share a group so that DailyBonus::Update can pulse them with one scale.
    Node& open = Group(content, "open", chest);
    Art(open, "ring", "hint-ring", {0, 0, 210, 210});
    Art(open, "chest", "chest/open", {0, 0, chest.w, chest.h});
    Art(content, "openfull", "chest/full", chest);
    Label(content, "day", {0, 86, 170, 38}, {28});
    Art(content, "Image", "coin", {-36, -80, 38, 38});
    Label(content, "day (1)", {26, -80, 76, 42}, {32}, coins);
    return card;
}

}  // namespace

DailyBonus& DailyBonus::Build() {
    Node& root = Modal("dailyBonus", kWindows);
    DailyBonus& window = root.Add<DailyBonus>();
    Node& panel = Panel(root, {0, -26, 1560, 940}, "dailybonus");
    window.close = CloseButton(panel);
    KeyLabel(panel, "dailybonus_desc", {0, 348, 1300, 56}, {38});
    for (int id = 0; id < kDays; ++id) window.gifts[size_t(id)] = Chest(panel, id);
    return window;
}
