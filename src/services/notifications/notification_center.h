/*
 * Puts the device's notifications behind two interfaces: local ones go to a channel by its id, and
 * push messaging hands its token to a completion.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/engine.h"
#include "services/outcome.h"

namespace Larkspan {

struct NotificationChannel {
    std::string id, name, description;
    int importance = 0;
};

struct Notification {
    static constexpr int kBigTextStyle = 2;

    std::string title, text;
    DateTime fireTime;  // local
    int style = 0;
    std::string smallIcon, largeIcon;
    Color color;
};

// The device's local notifications.
class NotificationCenter {
public:
    virtual ~NotificationCenter() = default;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual NotificationChannel GetChannel(const std::string& id) const = 0;
    virtual void Send(const Notification& notification, const std::string& channelId) = 0;
    virtual void CancelAll() = 0;
};

class PushMessaging {
public:
    virtual ~PushMessaging() = default;
    virtual bool IsAvailable() const = 0;
    virtual void RequestToken(Completion<std::string> done) = 0;

    // Neither event carries data, so a listener learns only that something came; the token itself
    // goes to the completion given to RequestToken.
    Event<> tokenReceived, messageReceived;
};

}  // namespace Larkspan
