#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/engine.h"

// The outside services that hear of what happens in the game.
namespace Larkspan {

using EventParameters = std::vector<std::pair<std::string, std::variant<std::string, int, double, bool>>>;

// As a JSON object, in order.
std::string ToJsonText(const EventParameters& parameters);

// The standard and custom events that screens send directly.
class GameEvents {
public:
    virtual ~GameEvents() = default;
    virtual void Send(const std::string& name, const EventParameters& parameters) = 0;
};

class SocialSdk {
public:
    virtual ~SocialSdk() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Initialize(Action done) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name, const std::optional<EventParameters>& parameters) = 0;
    virtual std::string UserId() const = 0;  // empty when there is none
};

class AttributionSdk {
public:
    virtual ~AttributionSdk() = default;
    virtual void TrackEvent(const std::string& token, const EventParameters& callbackParameters) = 0;
    virtual void SetDeviceToken(const std::string& token) = 0;
    virtual std::optional<std::string> DeviceId() const = 0;
};

class AdvertisingIdSource {
public:
    using Answer = std::function<void(const std::string& id, bool trackingEnabled, const std::string& error)>;

    virtual ~AdvertisingIdSource() = default;
    virtual void Request(Answer answer) = 0;
};

}  // namespace Larkspan

inline void SendEvent(const std::string& name, const Larkspan::EventParameters& parameters = {}) {
    Use<Larkspan::GameEvents>().Send(name, parameters);
}
