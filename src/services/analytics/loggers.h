#pragma once

#include "services/analytics/analytics.h"
#include "services/network/request_scheduler.h"

namespace Larkspan {

// Sends app events to the social network, and owns the queue of purchase reports.
class FacebookLogger : public IAnalyticsLogger {
public:
    static constexpr const char* SCHEDULE_FILE_NAME = "charges.sch";

    FacebookLogger();

    // The report is held with the purchase's coins until its queue's file has it.
    void HoldPurchase(const Product& product) override;
    void LogPurchase(const Product& product) override;
    void LogAdImpression(AdType type) override;
    void LogAdLoaded(AdType type) override;
    void LogAdClicked(AdType type) override;
    void LogRewardedVideoRewardReceived() override;
    void LogRewardedVideoRewardReceived30Times() override;
    void LogRewardedVideoRewardReceived100Times() override;
    void LogFirstPurchase() override;

private:
    Network::RequestScheduler<Product> _scheduler;
};

// Sends the few events that the attribution service receives.
class AdjustLogger : public IAnalyticsLogger {
public:
    static void SetDeviceToken(const std::string& token);

    void LogAdImpression(AdType type) override;
    void LogAdClicked(AdType type) override;
    void LogRewardedVideoRewardReceived30Times() override;
};

}  // namespace Larkspan

// Keeps the attribution service's node across scenes.
class AdjustDontDestroy : public Component {
public:
    void Start() override { GetNode().KeepAcrossScenes(); }
};
