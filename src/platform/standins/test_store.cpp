/*
 * Sells the priced entries of the bank table through a sheet with two buttons. Purchase looks the
 * product up, builds the sheet and returns; the outcome comes later, when a button closes the
 * sheet and calls completed or failed. An unknown id fails at once, inside the call, and shows no
 * sheet.
 */
#include "platform/standins/test_store.h"

#include <nlohmann/json.hpp>

#include "core/audio/audio_manager.h"
#include "core/data/data.h"
#include "core/ui/kit.h"

namespace platform {
namespace {

using Larkspan::Product;

Product WithReceipt(Product product) {
    // The clock's tick count sets one purchase's transaction id apart from the next.
    const std::string transaction = fmt::format("test-{}", Use<Clock>().UtcNow().ticks.count());
    const nlohmann::json payload = {{"productId", product.id}, {"orderId", transaction}, {"test", true}};
    // The payload is dumped first and stored as a string, so a reader has to parse twice: the
    // receipt, then its Payload.
    product.receipt =
        nlohmann::json{{"Store", "TestStore"}, {"TransactionID", transaction}, {"Payload", payload.dump()}}.dump();
    return product;
}

}  // namespace

std::optional<Product> TestStore::Find(const std::string& id) const {
    const DataTypes::Bank* pack = Data::bank().Item(id);
    // A price of 0 marks a pack that is not for sale, and it is treated like an unknown id.
    if (!pack || pack->price == 0) return std::nullopt;
    const std::string title = fmt::format("{} {}", pack->loot, LocalizedString::LocalizeCommon("coins"));
    return Product{id,
                   title,
                   LocalizedString::LocalizeCommon("testpurchase"),
                   double(pack->price),
                   fmt::format("${}.00", pack->price),
                   "USD",
                   ""};
}

void TestStore::Purchase(const std::string& id) {
    const auto product = Find(id);
    if (!product) {
        Product unknown;
        unknown.id = id;
        failed(unknown, "ProductUnavailable");
        return;
    }
    using namespace ui;
    Node& root = Canvas("purchaseSheet", kSystemSheet);
    // Without this a scene change could take the sheet away before the purchase had an outcome.
    root.KeepAcrossScenes();
    Backdrop(root);
    Node& panel = Panel(root, {0, -20, 1040, 620}, "testpurchase");
    Art(panel, "coins", "coins", {-300, 110});
    Label(panel, "product", {110, 110, 600, 90}, {60}, product->title);
    KeyLabel(panel, "nomoneycharged", {0, -40, 900, 110}, {38, kDeepTeal});

    // The sheet is gone before the outcome runs, so whatever the outcome opens does not share the
    // screen with it.
    const auto answer = [&root](Button& button, Action outcome) {
        OnPress(button, [&root, outcome = std::move(outcome)] {
            root.Hide();
            root.Destroy();
            outcome();
        });
    };
    Button& cancel = TextButton(panel, "cancel", "cancel", {-200, -190, 340, 116}, "red");
    // The product is captured by copy, because the press comes after Purchase has returned.
    answer(cancel, [this, product] { failed(*product, "UserCancelled"); });
    answer(TextButton(panel, "buy", "buy", {200, -190, 340, 116}),
           [this, product] { completed(WithReceipt(*product)); });
    // Going back counts as cancelling, so that way out also reports an outcome.
    CurrentInput().RouteBackTo(cancel);
}

}  // namespace platform
