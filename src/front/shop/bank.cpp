/*
 * Runs the shop window. Show splits the slots into basic offers, revealed at once, and extras,
 * which wait for the button that asks for more. Slots appear one after another in a routine, and
 * opening the window again stops a reveal still under way. Close runs the callback given to Show,
 * if there was one.
 */
#include "front/shop/bank.h"

#include "core/audio/audio_manager.h"
#include "core/cloud/cloud_variables.h"
#include "front/shop/bank_slot.h"
#include "play/picture/ho_interface.h"
#include "services/analytics/sdks.h"

namespace {

constexpr int kStepsBeforeReveal = 10;

// True only the first time on this device.
bool FirstTime(const char* key) {
    const bool first = Prefs().GetInt(key) == 0;
    if (first) Prefs().Set(key, 1);
    return first;
}

}  // namespace

void Bank::Start() {
    // Keeps the full size, because Show narrows the rect to the viewport; ShowMoreOffers restores
    // it to make room for the extras.
    size1 = bankRect->size;
    SetShown(false);
    shield->Hide();
    OnPress(*moreOffers, [this] { ShowMoreOffers(); });
    OnPress(*close, [this] { Close(false); });
}

void Bank::Show(Action ev) {
    SetShown(true);
    const int coins = CloudVariables::Coins.Get(), missing = HO::HOInterface::kHintPrice - coins;
    crystals->SetNumber(coins);
    needCoins->SetShown(HO::HOInterface::gui && missing > 0);
    needCoinsCount->SetNumber(missing);
    completeEvent = std::move(ev);

    bankRect->At(0, 0).size.x = viewportRect->size.x;
    moreOffers->SetShown(true);
    for (const Handle<BankSlot>& slot : extraSlots) slot->SetShown(false);
    StopRoutines();
    // A copy, so that the erase below leaves basicSlots whole for the next opening.
    Slots offers = basicSlots;
    const size_t leftOut = Use<RemoteSettings>().GetBool("DisableAds") ? kVideoOffer : kOfferWithoutAds;
    offers[leftOut]->SetShown(false);
    offers.erase(offers.begin() + ptrdiff_t(leftOut));
    shownExtras.clear();
    // Compared after the erase, so a slot that is in both lists counts as an extra only when it
    // was left out of the offers.
    std::ranges::copy_if(extraSlots, std::back_inserter(shownExtras),
                         [&](const Handle<BankSlot>& slot) { return std::ranges::find(offers, slot) == offers.end(); });
    LayOut(offers, shownExtras);
    StartRoutine(ShowSlots(offers));

    if (FirstTime("bank_open")) SendEvent("store_opened", {{"type", "premium"}});
}

// Takes the slots by value: the routine outlives the call that starts it, and offers is a local of
// Show.
Routine Bank::ShowSlots(Slots slots) {
    for (const Handle<BankSlot>& slot : slots) slot->PreShow();
    for (int step = 0; step < kStepsBeforeReveal; ++step) co_await FixedStep{};
    for (const Handle<BankSlot>& slot : slots) {
        slot->Show();
        while (slot->Showing()) co_await FixedStep{};
    }
}

void Bank::ShowMoreOffers() {
    if (FirstTime("MoreOffers")) SendEvent("store_item_click", {{"type", "premium"}, {"item_id", "more"}});
    bankRect->size = size1;
    moreOffers->SetShown(false);
    StartRoutine(ShowSlots(shownExtras));
}

void Bank::Close(bool /*purchased*/) {
    SetShown(false);
    shield->Hide();
    if (completeEvent) completeEvent();
}

void Bank::Update() {
    crystals->SetNumber(CloudVariables::Coins.Get());
    // While the shield is up, the back key does not close the bank.
    if (CurrentInput().BackPressed() && !shield->IsShown()) Close(false);
}
