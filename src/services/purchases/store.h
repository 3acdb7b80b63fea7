#pragma once

#include <optional>
#include <string>

#include "engine/engine.h"

namespace Larkspan {

// A store's record of one product and, once it is bought, of that purchase.
struct Product {
    std::string id;
    std::string title;
    std::string description;
    double price = 0;
    std::string priceText;
    std::string currency;  // ISO 4217
    std::string receipt;   // a JSON object with "Store", "TransactionID" and "Payload"

    std::string ToJsonText() const;
    static Product FromJsonText(const std::string& text);  // throws when it is not one
};

class Store {
public:
    virtual ~Store() = default;
    virtual bool IsInitialized() const = 0;
    virtual std::optional<Product> Find(const std::string& id) const = 0;

    // Ends in one of the two events.
    virtual void Purchase(const std::string& id) = 0;

    Event<const Product&> completed;
    Event<const Product&, const std::string& /*reason*/> failed;
};

// A button that starts the purchase of one product.
class StoreButton : public Component {
public:
    explicit StoreButton(std::string id) : productId(std::move(id)) {}

    std::string productId;

    void Start() override;
};

}  // namespace Larkspan
