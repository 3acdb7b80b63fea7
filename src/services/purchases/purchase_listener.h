#pragma once

#include <string>

#include "services/purchases/store.h"

// Credits what the store has sold, and reports it.
class PurchaseListener : public Component {
public:
    static inline Handle<PurchaseListener> Instance;

    static void OnPurchaseComplete(const Larkspan::Product& product);
    static void OnPurchaseFailed(const Larkspan::Product& product, const std::string& reason);

    static bool Initialized();
    static bool AlreadyPurchased();
    static float GetProductPriceUSD(const std::string& id);

    // As the store shows it, or in dollars while the store cannot tell.
    static std::string GetProductPrice(const std::string& id);

    void Awake() override;
};
