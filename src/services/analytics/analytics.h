#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/ads/ad_sdk.h"
#include "services/purchases/store.h"

namespace Larkspan {

// A sink hears of every event and acts on those it overrides.
class IAnalyticsLogger {
public:
    virtual ~IAnalyticsLogger() = default;
    virtual void HoldPurchase(const Product& /*product*/) {}
    virtual void LogPurchase(const Product& /*product*/) {}
    virtual void LogAdImpression(AdType /*type*/) {}
    virtual void LogAdLoaded(AdType /*type*/) {}
    virtual void LogAdClicked(AdType /*type*/) {}
    virtual void LogRewardedVideoRewardReceived() {}
    virtual void LogRewardedVideoRewardReceived30Times() {}
    virtual void LogRewardedVideoRewardReceived100Times() {}
    virtual void LogFirstPurchase() {}
};

// Passes each event to the social network's sink, then to the attribution service's. They are built at first use.
class Analytics {
public:
    Analytics();

    static void Init();
    static void OnAdvertiserIdRequestDone(const std::string& advertisingId, bool trackingEnabled,
                                          const std::string& errorMsg);
    static void SetDeviceToken(const std::string& token);
    static std::optional<std::string> AdvertiserId();
    static bool TrackingEnabled();

    // Before the commit that credits a purchase, so that what a sink must keep of it is committed with it.
    static void HoldPurchase(const Product& product);
    static void LogPurchase(const Product& product);
    static void LogAdImpression(AdType type);
    static void LogAdLoaded(AdType type);
    static void LogAdClicked(AdType type);
    static void LogRewardedVideoRewardReceived();
    static void LogRewardedVideoRewardReceived30Times();
    static void LogRewardedVideoRewardReceived100Times();
    static void LogFirstPurchase();

    static void Log(const std::string& message);
    static void PretendToLog(const std::string& eventName) { Log("Pretend to log event: " + eventName); }

private:
    template <class Operation, class... Args>
    static void FanOut(Operation operation, const Args&... args);

    std::vector<std::unique_ptr<IAnalyticsLogger>> Loggers;
};

}  // namespace Larkspan
