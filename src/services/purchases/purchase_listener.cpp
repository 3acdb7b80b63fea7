/*
 * Turns the two events of the store into coins, stored flags and analytics. Awake subscribes to
 * both; a completed purchase then credits its pack, is committed to storage together with its
 * report, and is logged after that. The price functions serve the event and whoever shows a price.
 */
#include "services/purchases/purchase_listener.h"

#include "core/cloud/cloud_variables.h"
#include "core/data/data.h"
#include "core/player/player.h"
#include "front/rewards/loot.h"
#include "front/shop/bank.h"
#include "services/analytics/analytics.h"
#include "services/analytics/sdks.h"

using Larkspan::Product;
using Larkspan::Store;

namespace {

constexpr const char* kAlreadyPurchased = "already_purchased";
constexpr float kCelebrationDelay = 0.1F;

}  // namespace

void PurchaseListener::Awake() {
    Instance = *this;
    GetNode().KeepAcrossScenes();
    Use<Store>().completed.Add(*this, OnPurchaseComplete);
    Use<Store>().failed.Add(*this, OnPurchaseFailed);
}

void PurchaseListener::OnPurchaseComplete(const Product& product) {
    Log("OnPurchaseComplete {}", product.id);
    // The price is a float, and widening 1.99F to double gives about 1.9900000095; rounding to
    // whole cents, 199 / 100, restores 1.99.
    SendEvent("iap_transaction", {{"context", product.id},
                                  {"price", std::round(GetProductPriceUSD(product.id) * 100.) / 100},
                                  {"item_id", product.id}});

    if (const DataTypes::Bank* pack = Data::bank().Item(product.id)) {
        Player& player = *Player::player;
        Bank::instance->Freeze();
        // Only closing the bank and the coin flight wait this tenth of a second; the loot itself
        // is credited below, within this call.
        player.StartRoutine(waitThenCallback(kCelebrationDelay, [] {
            Bank::instance->Close(false);
            LootContainer::FlyCoins();
        }));
        player.payingUser = player.needSave = true;
        CloudVariables::Earn(pack->loot);
    }
    // Has to be asked before the next line sets the flag, or no purchase would count as the first.
    const bool first = !AlreadyPurchased();
    Prefs().Set(kAlreadyPurchased, 1);
    // One commit keeps the coins and the report, so that a crash can keep neither without the other.
    Larkspan::Analytics::HoldPurchase(product);
    Use<Storage>().CommitAndSync();

    Larkspan::Analytics::LogPurchase(product);
    if (first) Larkspan::Analytics::LogFirstPurchase();
}

void PurchaseListener::OnPurchaseFailed(const Product& product, const std::string& reason) {
    LogError("Purchase failed ({})\nReason: {}", product.id, reason);
}

bool PurchaseListener::Initialized() {
    return Use<Store>().IsInitialized();
}

bool PurchaseListener::AlreadyPurchased() {
    return Prefs().GetInt(kAlreadyPurchased) == 1;
}

float PurchaseListener::GetProductPriceUSD(const std::string& id) {
    if (const DataTypes::Bank* pack = Data::bank().Item(id)) return float(pack->price);
    if (id == "com.quennwick.wendro10hints") return 1.99F;
    if (id == "com.quennwick.wendro50hints") return 7.99F;
    return 5.99F;
}

std::string PurchaseListener::GetProductPrice(const std::string& id) {
    const auto product = Initialized() ? Use<Store>().Find(id) : std::nullopt;
    // Without a store record the text is built from the dollar price, with the decimal mark of the
    // locale.
    return product ? product->priceText : fmt::format("${:L}", GetProductPriceUSD(id));
}
