#pragma once

#include <string>

#include "services/ads/ad_sdk.h"

namespace Larkspan {

// Keeps one ad of its kind loaded, and turns the SDK's callbacks into events and analytics.
class AdUnit : public Lifetime {
public:
    Event<> OnClicked, OnClosed, OnLoaded, OnShown;

    bool IsAvailable() const;
    void Init();
    void Load() const;
    void Close() const {}  // only the player closes an ad

protected:
    AdUnit(AdType type, std::string unitId) : type_(type), unitId_(std::move(unitId)) {}
    void ShowThroughSdk() const;

private:
    AdType type_;
    std::string unitId_;
};

class RewardedVideoListener : public AdUnit {
public:
    static constexpr const char* AD_UNIT_ID = "e3b0a71c5d2f4968";
    static constexpr const char* REWARD_COUNTER_PREF_NAME = "Advertisement.RewardedVideo.RewardCounter";

    RewardedVideoListener() : AdUnit(AdType::Rewarded, AD_UNIT_ID) {}

    // The amount, always 0, and the placement given to Show. Everyone hears of every reward.
    Event<int, const std::string&> OnFinished;

    void Init();
    void Show(const std::string& placement);

private:
    static void CountReward();

    std::string _cachedPlacement;
};

class InterstitialListener : public AdUnit {
public:
    static constexpr const char* AD_UNIT_ID = "7c41f09be6a8d235";

    InterstitialListener() : AdUnit(AdType::Interstitial, AD_UNIT_ID) {}

    void Show() const;
};

class Advertisement {
public:
    // Starts the SDK and does not wait for it.
    static void Init();

    static RewardedVideoListener& Rewarded() { return RunState<Advertisement>().rewarded_; }
    static InterstitialListener& Interstitial() { return RunState<Advertisement>().interstitial_; }

private:
    RewardedVideoListener rewarded_;
    InterstitialListener interstitial_;
    bool _isInitialized = false;
};

}  // namespace Larkspan
