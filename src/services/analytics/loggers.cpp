/*
 * Translates game events into calls on two outside services. FacebookLogger sends named app events
 * through SendAppEvent, except for purchases, which go to a scheduler that is given a file name
 * and ChargeLogRequest::Send. AdjustLogger identifies its events by token and sends them through
 * Track. It inherits empty methods for the rest, so purchases and loaded ads do not reach the
 * attribution service from here.
 */
#include "services/analytics/loggers.h"

#include "services/analytics/sdks.h"
#include "services/purchases/charge_log_request.h"

namespace Larkspan {
namespace {

namespace FacebookEventName {
// The receiving service tells events apart by these texts, so a changed one counts as a different
// event.
constexpr const char* ADDED_PAYMENT_INFO = "fb_mobile_add_payment_info";
constexpr const char* ADDED_TO_CART = "fb_mobile_add_to_cart";
constexpr const char* ADDED_TO_WISHLIST = "fb_mobile_add_to_wishlist";
constexpr const char* AD_IMPRESSION = "AdImpression";
constexpr const char* AD_LOADED = "AdLoaded";
constexpr const char* AD_CLICK = "AdClick";
}  // namespace FacebookEventName

namespace FacebookEventParameterName {
constexpr const char* CONTENT_ID = "fb_content_id";
constexpr const char* CONTENT_TYPE = "fb_content_type";
constexpr const char* CURRENCY = "fb_currency";
constexpr const char* AD_TYPE = "ad_type";
}  // namespace FacebookEventParameterName

constexpr const char* kImpressionToken = "k4m2xq";
constexpr const char* kClickToken = "p9d7ra";
constexpr const char* kThirtyRewardsToken = "t3w8zn";

// Absent parameters and an empty list are kept apart: the log shows null for the first and {} for
// the second.
void SendAppEvent(const std::string& name, const std::optional<EventParameters>& parameters) {
    Use<SocialSdk>().LogAppEvent(name, parameters);
    Analytics::Log("Facebook event triggered: " + name + ": " + (parameters ? ToJsonText(*parameters) : "null"));
}

void SendAdEvent(const std::string& name, AdType type) {
    SendAppEvent(name, EventParameters{{FacebookEventParameterName::AD_TYPE, ToString(type)}});
}

void Track(const char* token, const std::string& type) {
    Use<AttributionSdk>().TrackEvent(token, {{"type", type}});
}

}  // namespace

FacebookLogger::FacebookLogger() : _scheduler(SCHEDULE_FILE_NAME, ChargeLogRequest::Send) {
    if (!Use<Application>().IsDevelopment()) _scheduler.Execute();
}

void FacebookLogger::HoldPurchase(const Product& product) {
    _scheduler.Hold(product);
}

void FacebookLogger::LogPurchase(const Product& product) {
    Log("Scheduling purchase");
    try {
        _scheduler.Schedule(product);
    } catch (const std::exception& error) {
        LogError("{}", error.what());
        // Rethrown after logging, so the caller learns that scheduling failed. Analytics::FanOut
        // does not catch it either.
        throw;
    }
}

void FacebookLogger::LogAdImpression(AdType type) {
    SendAdEvent(FacebookEventName::AD_IMPRESSION, type);
}

void FacebookLogger::LogAdLoaded(AdType type) {
    SendAdEvent(FacebookEventName::AD_LOADED, type);
}

void FacebookLogger::LogAdClicked(AdType type) {
    SendAdEvent(FacebookEventName::AD_CLICK, type);
}

void FacebookLogger::LogRewardedVideoRewardReceived() {
    // Rewards borrow shopping events: each one sends the wishlist event, and every thirtieth also
    // sends the cart event below. Their counts say nothing about real carts.
    SendAppEvent(FacebookEventName::ADDED_TO_WISHLIST, EventParameters());
}

void FacebookLogger::LogRewardedVideoRewardReceived30Times() {
    using namespace FacebookEventParameterName;
    SendAppEvent(FacebookEventName::ADDED_TO_CART,
                 EventParameters{{CURRENCY, "USD"}, {CONTENT_TYPE, "RewardedAd"}, {CONTENT_ID, "1"}});
}

void FacebookLogger::LogRewardedVideoRewardReceived100Times() {
    SendAppEvent("rewarded_video_reward_received_100_times", std::nullopt);
}

void FacebookLogger::LogFirstPurchase() {
    SendAppEvent(FacebookEventName::ADDED_PAYMENT_INFO, EventParameters());
}

// Static, because the token goes straight to the SDK and no sink object is needed.
void AdjustLogger::SetDeviceToken(const std::string& token) {
    Use<AttributionSdk>().SetDeviceToken(token);
    Analytics::Log("The attribution SDK's device token is set");
}

void AdjustLogger::LogAdImpression(AdType type) {
    Track(kImpressionToken, ToString(type));
}

void AdjustLogger::LogAdClicked(AdType type) {
    Track(kClickToken, ToString(type));
}

void AdjustLogger::LogRewardedVideoRewardReceived30Times() {
    // The text is RewardedAd, as in the other sink's cart event, whereas the ad events above pass
    // ToString's Rewarded.
    Track(kThirtyRewardsToken, "RewardedAd");
}

}  // namespace Larkspan
