#include "services/purchases/store.h"

#include <nlohmann/json.hpp>

#include "core/audio/audio_manager.h"

namespace Larkspan {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Product, id, title, description, price, priceText, currency, receipt)

std::string Product::ToJsonText() const {
    return nlohmann::json(*this).dump();
}

Product Product::FromJsonText(const std::string& text) {
    // The parser's own message would quote the text, and with it the receipt.
    const auto record = nlohmann::json::parse(text, nullptr, false);
    if (!record.is_object()) throw std::runtime_error("a queued purchase is not a JSON object");
    return record.get<Product>();
}

void StoreButton::Start() {
    OnPress(GetNode().Get<Button>(), [this] { Use<Store>().Purchase(productId); });
}

}  // namespace Larkspan
