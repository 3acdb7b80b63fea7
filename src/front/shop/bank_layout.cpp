/*
 * Builds the coin shop's window and its offer cards, then spaces the cards in one scrolling row.
 * Bank::Build makes the window and has BankSlot::Build add a card for each row of the bank data,
 * all of them at x 0. LayOut gives the cards their columns later and records how wide the row is
 * with every offer in it.
 */
#include "core/data/data.h"
#include "core/ui/kit.h"
#include "front/shop/bank.h"
#include "front/shop/bank_slot.h"

using namespace ui;

namespace {

constexpr float kPitch = 310;
constexpr float kViewportWidth = 1400;  // half an offer peeks in at the right, so the row is seen to scroll

// Gives the centre of a column after a margin of 80: column 0 is at 80 + 155 = 235 and column 1 at
// 545.
float ColumnX(int column) {
    return 80 + kPitch * (float(column) + 0.5F);
}

}  // namespace

BankSlot& BankSlot::Build(Node& parent, const std::string& productId, const std::string& art) {
    // The node's name must stay the product id, since BankSlot::Start finds the pack of a card
    // without a store button by it.
    Node& node = Group(parent, productId, {0, 0, 0, 0, kLeft});
    BankSlot& slot = node.Add<BankSlot>();
    Node& card = Art(node, "bg", "card", {0, 0, 290, 460}).GetNode();
    slot.bg = card;
    Art(card, "art", art, {0, 100, 230, 190});
    Art(card, "coin", "coin", {-84, -44, 60, 60});
    slot.content = Group(card, "content", {36, -44});
    slot.tcount = Label(card, "tcount", {0, 0, 160, 70}, {54});

    const Place buttonPlace{0, -152, 250, 104};
    // A price of 0 marks the offer paid for by watching a video. It gets the coinButton and
    // returns early, so its iapButton and price stay unset, which Start tests for.
    const int dollars = Data::bank().Item(productId)->price;
    if (dollars == 0) {
        slot.coinButton = TextButton(card, "coinButton", "watchad", buttonPlace, "blue");
        return slot;
    }
    Node& button = TextButton(card, "iapButton", "", buttonPlace).GetNode();
    slot.iapButton = button.Add<Larkspan::StoreButton>(productId);
    // Counts 27 units for each digit and moves both labels left by half the total, which keeps
    // sign and number centred together. A price of 5 puts the sign at -13.5, a price of 10 at -27.
    const float digits = 27 * float(std::to_string(dollars).size());
    Label(button, "currency", {-digits / 2, 5, 40, 66}, Light(44), "$");
    slot.price =
        Label(button, "price", {73 - digits / 2, 5, 110, 66}, {44, kWhite, Light(0).outline, Text::Align::kStart});
    return slot;
}

void Bank::Build() {
    Node& root = Modal("bank", kBank);
    Bank& bank = root.Add<Bank>();
    Node& panel = Panel(root, {0, -10, 1540, 800}, "coins");
    bank.close = CloseButton(panel);
    bank.crystals = Counter(panel, "crystals", "coin", {-560, 290, 240, 70});

    Node& well = Art(panel, "well", "inset", {0, -20, kViewportWidth + 30, 510}).GetNode();
    const ScrollView& view = Scroller(well, "viewport", {0, 0, kViewportWidth, 490}, ScrollView::Axis::kHorizontal);
    bank.viewportRect = view.GetNode();
    bank.bankRect = view.content;
    // Show places them.
    const auto offer = [&](int row) -> BankSlot& {
        const std::string art = row == 0 ? "icons/video" : fmt::format("packs/{}", row / 2 + 1);
        return BankSlot::Build(*bank.bankRect, std::string(Data::bank().Item(row).id), art);
    };
    constexpr int kFirstExtra = 3;
    for (int row = kFirstExtra; row < Data::bank().Length(); ++row) bank.extraSlots.emplace_back(offer(row));
    // The order matters: kVideoOffer and kOfferWithoutAds index this list, so row 0 must stand at
    // 2 and the first extra offer at 3. That last handle is the same card as in extraSlots, not a
    // second one, which is why the extra cards are built first.
    bank.basicSlots = {offer(1), offer(2), offer(0), bank.extraSlots.front()};

    bank.moreOffers = ArtButton(*bank.bankRect, "moreOffers", "button-orange", {0, 0, 290, 300, kLeft});
    Art(bank.moreOffers->GetNode(), "icon", "icons/plus", {0, 70});
    KeyLabel(bank.moreOffers->GetNode(), "moreoffers", {0, -44, 240, 110}, Light(40));

    bank.needCoins = Group(panel, "needCoins", {0, -322});
    KeyLabel(*bank.needCoins, "youstillneed", {-390, 0, 560, 56}, {38, kInk, kClear, Text::Align::kEnd});
    bank.needCoinsCount = Counter(*bank.needCoins, "needCoinsCount", "coin", {0, 0, 160, 60});
    KeyLabel(*bank.needCoins, "touselightbulb", {390, 0, 560, 56}, {38, kInk, kClear, Text::Align::kStart});

    bank.shield = Backdrop(root.AddChild("shield").Stretched(), kClear).GetNode();
}

void Bank::LayOut(const Slots& basic, const Slots& extra) {
    int column = 0;
    for (const Slots* row : {&basic, &extra}) {
        for (const Handle<BankSlot>& slot : *row) slot->GetNode().position.x = ColumnX(column++);
    }
    moreOffers->GetNode().position.x = ColumnX(int(basic.size()));
    // The last centre plus the first one leaves the same margin at both ends. Six offers end at
    // 1785, so the width is 2020.
    size1.x = ColumnX(column - 1) + ColumnX(0);
}
