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

    void Awake() override { KeepFirst(instance); }
    void Start() override;
    void Update() override;

private:
    using Slots = std::vector<Handle<BankSlot>>;

    // Of the basic offers, these two stand in the same place, and a remote setting picks one.
    static constexpr size_t kVideoOffer = 2, kOfferWithoutAds = 3;

    static Routine ShowSlots(Slots slots);
    void ShowMoreOffers();

    Slots basicSlots, extraSlots;
    Handle<Button> close, moreOffers;
    Handle<Text> crystals, needCoinsCount;
    Handle<Node> needCoins, bankRect, viewportRect;
    Vec2 size1;  // of `bankRect` with every offer
    Action completeEvent;
};
