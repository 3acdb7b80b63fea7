/*
 * Hands each event to the sinks in turn and keeps the device's advertising ID for whoever asks.
 * Init requests the ID, or makes one up in development, and the answer is stored before the sinks
 * are touched. The event functions go through FanOut, which invokes the matching IAnalyticsLogger
 * method on each sink.
 */
#include "services/analytics/analytics.h"

#include "services/analytics/loggers.h"
#include "services/analytics/sdks.h"

namespace Larkspan {
namespace {

// Apart from the sinks, because building those already sends reports that read it.
struct Advertiser {
    // Has no value until the request is answered; after that it holds whatever came, even an empty
    // text.
    std::optional<std::string> id;
    bool trackingEnabled = false;
};

}  // namespace

Analytics::Analytics() {
    Loggers.push_back(std::make_unique<FacebookLogger>());
    Loggers.push_back(std::make_unique<AdjustLogger>());
}

void Analytics::Init() {
    if (Use<Application>().IsDevelopment()) {
        OnAdvertiserIdRequestDone("Editor", true, "");
    } else {
        Use<AdvertisingIdSource>().Request(OnAdvertiserIdRequestDone);
    }
}

void Analytics::OnAdvertiserIdRequestDone(const std::string& advertisingId, bool trackingEnabled,
                                          const std::string& errorMsg) {
    // Must stay ahead of the next line, which builds the sinks if nothing has done so yet.
    RunState<Advertiser>() = {advertisingId, trackingEnabled};
    RunState<Analytics>();
    if (!errorMsg.empty()) LogError("{}", errorMsg);
    Log("Advertiser ID requested");
}

void Analytics::SetDeviceToken(const std::string& token) {
    // Has the sinks built first; the token itself goes through a static method, not through
    // FanOut.
    RunState<Analytics>();
    AdjustLogger::SetDeviceToken(token);
}

std::optional<std::string> Analytics::AdvertiserId() {
    return RunState<Advertiser>().id;
}

bool Analytics::TrackingEnabled() {
    return RunState<Advertiser>().trackingEnabled;
}

template <class Operation, class... Args>
void Analytics::FanOut(Operation operation, const Args&... args) {
    // The call is virtual, so a sink that does not override the operation does nothing. An
    // exception leaves the loop, and the sinks after it miss that event.
    for (const auto& logger : RunState<Analytics>().Loggers) std::invoke(operation, *logger, args...);
}

void Analytics::HoldPurchase(const Product& product) {
    FanOut(&IAnalyticsLogger::HoldPurchase, product);
}

void Analytics::LogPurchase(const Product& product) {
    FanOut(&IAnalyticsLogger::LogPurchase, product);
}

void Analytics::LogAdImpression(AdType type) {
    FanOut(&IAnalyticsLogger::LogAdImpression, type);
}

void Analytics::LogAdLoaded(AdType type) {
    FanOut(&IAnalyticsLogger::LogAdLoaded, type);
}

void Analytics::LogAdClicked(AdType type) {
    FanOut(&IAnalyticsLogger::LogAdClicked, type);
}

void Analytics::LogRewardedVideoRewardReceived() {
    FanOut(&IAnalyticsLogger::LogRewardedVideoRewardReceived);
}

void Analytics::LogRewardedVideoRewardReceived30Times() {
    FanOut(&IAnalyticsLogger::LogRewardedVideoRewardReceived30Times);
}

void Analytics::LogRewardedVideoRewardReceived100Times() {
    FanOut(&IAnalyticsLogger::LogRewardedVideoRewardReceived100Times);
}

void Analytics::LogFirstPurchase() {
    FanOut(&IAnalyticsLogger::LogFirstPurchase);
}

void Analytics::Log(const std::string& message) {
    // Qualified, because a plain Log here would name this method itself.
    engine::Log("Analytics: {}", message);
}

}  // namespace Larkspan
