/*
 * Keeps a rewarded and an interstitial ad loaded and relays the SDK's events to the game.
 * Advertisement::Init starts the SDK, and the two units subscribe and load only when its
 * initialized event arrives. From then on a closed or undisplayed ad triggers the next load, and
 * Show plays what is ready. In development Show raises the events itself and leaves the SDK alone.
 */
#include "services/ads/advertisement.h"

#include "core/build_settings.h"
#include "services/analytics/analytics.h"

namespace Larkspan {

bool AdUnit::IsAvailable() const {
    return Use<AdSdk>().IsReady(type_, unitId_);
}

void AdUnit::Init() {
    AdSdk::Events& sdk = Use<AdSdk>().EventsOf(type_);
    // Builds a handler that reports to analytics before the unit's own event reaches its
    // listeners.
    const auto reportThenRaise = [this](void (*report)(AdType), Event<>& event) {
        return [this, report, &event] {
            report(type_);
            event();
        };
    };
    const auto closeThenReload = [this] {
        OnClosed();
        Load();
    };
    sdk.loaded.Add(*this, reportThenRaise(Analytics::LogAdLoaded, OnLoaded));
    sdk.loadFailed.Add(*this, [this] { Load(); });
    // A display failure raises OnClosed too, so a listener waiting for the ad to end goes on
    // although nothing was shown.
    sdk.failedToDisplay.Add(*this, closeThenReload);
    sdk.displayed.Add(*this, reportThenRaise(Analytics::LogAdImpression, OnShown));
    sdk.clicked.Add(*this, reportThenRaise(Analytics::LogAdClicked, OnClicked));
    sdk.hidden.Add(*this, closeThenReload);
    Load();
}

void AdUnit::Load() const {
    Use<AdSdk>().Load(type_, unitId_);
}

void AdUnit::ShowThroughSdk() const {
    Use<AdSdk>().Show(type_, unitId_);
}

void RewardedVideoListener::Init() {
    // Subscribes before AdUnit::Init starts the first load. The SDK's event carries no placement,
    // so the one kept by Show is passed on.
    Use<AdSdk>().EventsOf(AdType::Rewarded).rewardReceived.Add(*this, [this] {
        OnFinished(0, _cachedPlacement);
        CountReward();
    });
    AdUnit::Init();
}

void RewardedVideoListener::Show(const std::string& placement) {
    if (Use<Application>().IsDevelopment()) {
        OnClicked();
        OnShown();
        OnFinished(0, placement);
        OnClosed();
    } else if (IsAvailable()) {
        _cachedPlacement = placement;
        ShowThroughSdk();
    }
}

void RewardedVideoListener::CountReward() {
    Prefs().Increase(REWARD_COUNTER_PREF_NAME);
    const int rewards = Prefs().GetInt(REWARD_COUNTER_PREF_NAME);
    Analytics::LogRewardedVideoRewardReceived();
    // Both tests use the stored total after the increase: 90 sends only the first milestone, 100
    // only the second, and 300 both.
    if (rewards % 30 == 0) Analytics::LogRewardedVideoRewardReceived30Times();
    if (rewards % 100 == 0) Analytics::LogRewardedVideoRewardReceived100Times();
}

void InterstitialListener::Show() const {
    if (Use<Application>().IsDevelopment()) {
        OnClicked();
        OnShown();
        OnClosed();
    } else if (IsAvailable()) {
        ShowThroughSdk();
    }
}

void Advertisement::Init() {
    auto& self = RunState<Advertisement>();
    if (self._isInitialized) return;
    AdSdk& sdk = Use<AdSdk>();
    sdk.initialized.Set([&self, &sdk] {
        sdk.initialized.Clear();
        self._isInitialized = true;
        self.rewarded_.Init();
        self.interstitial_.Init();
        Log("Advertisement: Initialized");
    });
    sdk.Initialize(Use<BuildSettings>().adSdkKey,
                   {.hasUserConsent = true, .isAgeRestrictedUser = false, .doNotSell = true});
}

}  // namespace Larkspan
