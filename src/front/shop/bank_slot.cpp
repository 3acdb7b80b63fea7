/*
 * Fills in an offer card and runs its reveal. Start looks up the pack and wires the video button,
 * PreShow makes the card invisible, and Show starts the routine that grows it.
 */
#include "front/shop/bank_slot.h"

#include "core/audio/audio_manager.h"
#include "core/data/data.h"
#include "front/shop/ad_reward.h"

void BankSlot::Start() {
    AdReward::Subscribe(*this, AD_PLACEMENT());
    tcount->SetShown(false);
    const DataTypes::Bank* pack = Data::bank().Item(iapButton ? iapButton->productId : GetNode().name);
    if (!pack) return;

    if (price) price->SetNumber(pack->price);
    if (coinButton) {
        coinButton->onClick.Add(AdReward::ReportOffer);
        OnPress(*coinButton, [this] { AdReward::Watch(AD_PLACEMENT()); });
    }
    Text& amount = tcount->GetNode().Instantiate(*content).Get<Text>();
    amount.SetNumber(pack->loot);
    amount.color = kBlack;
}

void BankSlot::PreShow() {
    // A reveal still running from before would go on raising the opacity that is reset here.
    StopRoutines();
    SetShown(true);
    bg->SetOpacity(0);
    bg->Scaled(0);  // so that it takes no taps either
}

void BankSlot::Show() {
    SetShown(true);
    StartRoutine(ShowNow());
}

Routine BankSlot::ShowNow() {
    bg->SetOpacity(0);
    // Opacity drives the scale and also ends the loop, through Showing.
    while (Showing()) {
        bg->SetOpacity(bg->Opacity() + 8 * kFixedStep);
        bg->Scaled(bg->Opacity());
        co_await FixedStep{};
    }
}
