#pragma once

#include <functional>
#include <map>
#include <vector>

#include "services/notifications/notification_center.h"

namespace platform {

// Stands in for the phone's local notifications: a schedule, kept in the data folder, whose entries go to the
// desktop's notifier if they fall due while the game runs.
class Reminders : public Larkspan::NotificationCenter {
public:
    static constexpr const char* kName = "notifications.json";

    using Notifier = std::function<void(const Larkspan::Notification&)>;

    explicit Reminders(Notifier notifier) : notifier_(std::move(notifier)) {}

    void RegisterChannel(const Larkspan::NotificationChannel& channel) override { channels_[channel.id] = channel; }
    Larkspan::NotificationChannel GetChannel(const std::string& id) const override;
    void Send(const Larkspan::Notification& notification, const std::string& channelId) override;
    void CancelAll() override;

    // Delivers what is due, and stores the schedule if it changed.
    void Poll();

private:
    Notifier notifier_;
    std::map<std::string, Larkspan::NotificationChannel> channels_;
    std::vector<Larkspan::Notification> schedule_;
    bool changed_ = false;
};

}  // namespace platform
