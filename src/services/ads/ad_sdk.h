/*
 * Defines the interface through which the game loads and shows ads, with a separate set of events
 * for each ad kind and one event for the SDK's own start.
 */
#pragma once

#include <string>

#include "engine/engine.h"

namespace Larkspan {

enum class AdType { Rewarded = 0, Interstitial = 1 };

inline const char* ToString(AdType type) {
    return type == AdType::Rewarded ? "Rewarded" : "Interstitial";
}

// The ad mediation service. Its events arrive on the frame loop.
class AdSdk {
public:
    struct Events {
        Event<> loaded, loadFailed, failedToDisplay, displayed, clicked, hidden, rewardReceived;
    };

    struct Privacy {
        bool hasUserConsent, isAgeRestrictedUser, doNotSell;
    };

    virtual ~AdSdk() = default;
    virtual void Initialize(const std::string& sdkKey, Privacy privacy) = 0;
    virtual void Load(AdType type, const std::string& unitId) = 0;
    virtual bool IsReady(AdType type, const std::string& unitId) const = 0;
    virtual void Show(AdType type, const std::string& unitId) = 0;

    // Returns a reference to the stored set, so handlers added through it stay with the SDK.
    Events& EventsOf(AdType type) { return type == AdType::Rewarded ? rewarded_ : interstitial_; }
    Event<> initialized;

private:
    Events rewarded_, interstitial_;
};

}  // namespace Larkspan
