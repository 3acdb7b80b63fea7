#pragma once

#include "services/purchases/store.h"

namespace platform {

// Stands in for the app store with a sheet that says plainly that no money is charged. It sells the coin packs.
class TestStore : public Larkspan::Store {
public:
    bool IsInitialized() const override { return true; }
    std::optional<Larkspan::Product> Find(const std::string& id) const override;
    void Purchase(const std::string& id) override;
};

}  // namespace platform
