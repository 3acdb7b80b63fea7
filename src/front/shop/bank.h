#pragma once

#include <vector>

#include "engine/engine.h"

class BankSlot;

// The coin shop, kept across scenes. It leaves `Player::pause` alone.
class Bank : public Component {
public:
    static inline Handle<Bank> instance;
    static void Build();
    static bool IsOpen() { return instance && instance->IsShown(); }

    // `ev` runs when it closes.
    void Show(Action ev = nullptr);
    void Close(bool purchased);

    // A completed purchase closes the bank a moment later. Until then it takes no taps and no back key, so that a
    // second tap on the vanished sheet cannot press the offer beneath.
    void Freeze() const { shield->Show(); }

    void Awake() override { KeepFirst(instance); }
    void Start() override;
    void Update() override;

private:
    using Slots = std::vector<Handle<BankSlot>>;

    // Of the basic offers, these two stand in the same place, and a remote setting picks one. The one without adverts
    // is also the first extra offer, which then leaves the extra ones.
    static constexpr size_t kVideoOffer = 2, kOfferWithoutAds = 3;

    static Routine ShowSlots(Slots slots);
    void ShowMoreOffers();
    // In one row in the order of their reveal, with no gap; `moreOffers` stands in the place of the first extra one.
    void LayOut(const Slots& basic, const Slots& extra);  // in the layout

    Slots basicSlots, extraSlots;
    Slots shownExtras;  // those of `extraSlots` that are not among the basic offers
    Handle<Button> close, moreOffers;
    Handle<Text> crystals, needCoinsCount;
    Handle<Node> needCoins, bankRect, viewportRect, shield;
    Vec2 size1;  // of `bankRect` with every offer
    Action completeEvent;
};
