#pragma once

#include <set>

#include "services/ads/ad_sdk.h"

namespace platform {

// Stands in for an advert network with a short video of the game's own. Only a video watched to its end is rewarded.
class HouseAds : public Larkspan::AdSdk {
public:
    void Initialize(const std::string& sdkKey, Privacy privacy) override;
    void Load(Larkspan::AdType type, const std::string& unitId) override;
    bool IsReady(Larkspan::AdType type, const std::string& /*unitId*/) const override { return ready_.contains(type); }
    void Show(Larkspan::AdType type, const std::string& unitId) override;

private:
    std::set<Larkspan::AdType> ready_;
};

}  // namespace platform
