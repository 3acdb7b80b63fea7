/*
 * Offers a rewarded video, reports each stage to analytics, and pays when the video's finish event
 * arrives.
 */
#include "front/shop/ad_reward.h"

#include "core/cloud/cloud_variables.h"
#include "front/rewards/loot.h"
#include "front/windows/message_box.h"
#include "services/ads/advertisement.h"
#include "services/analytics/sdks.h"

using Larkspan::Advertisement;

namespace AdReward {
namespace {

constexpr int kCoins = 5;

void Report(const char* event) {
    SendEvent(event, {{"rewarded", true}});
}

void GiveReward() {
    Report("ad_complete");
    CloudVariables::Earn(kCoins);
    LootContainer::FlyCoins();
}

}  // namespace

void Subscribe(const Component& owner, const std::string& placement) {
    // Several owners can listen to the same event. Each pays only for its own placement, so one
    // video is not paid twice when the placements differ.
    Advertisement::Rewarded().OnFinished.Add(owner, [placement](int /*amount*/, const std::string& shownAt) {
        if (shownAt == placement) GiveReward();
    });
}

void ReportOffer() {
    Report("ad_offer");
}

void Watch(const std::string& placement) {
    // Returns before the start is reported, so "ad_start" counts only videos that were ready.
    if (!Advertisement::Rewarded().IsAvailable()) {
        MessageBox::wnd->Show("watchadnotready");
        return;
    }
    Report("ad_start");
    Advertisement::Rewarded().Show(placement);
}

}  // namespace AdReward
