/*
 * Keeps pending notifications in memory and mirrors them to a JSON file. Sending and cancelling
 * only alter the list and raise a flag; delivery and writing wait for the next Poll, which
 * therefore has to be called regularly.
 */
#include "platform/standins/reminders.h"

#include <nlohmann/json.hpp>

namespace platform {

using Larkspan::Notification;
using Larkspan::NotificationChannel;

NotificationChannel Reminders::GetChannel(const std::string& id) const {
    const auto found = channels_.find(id);
    return found == channels_.end() ? NotificationChannel() : found->second;
}

void Reminders::Send(const Notification& notification, const std::string& /*channelId*/) {
    schedule_.push_back(notification);
    changed_ = true;
}

void Reminders::CancelAll() {
    schedule_.clear();
    changed_ = true;
}

void Reminders::Poll() {
    // The predicate both delivers and removes, once for each entry. The notifier runs while the
    // vector is being compacted, so it must not call Send or CancelAll.
    changed_ |= std::erase_if(schedule_, [this](const Notification& notification) {
                    const bool due = notification.fireTime <= Use<Clock>().LocalNow();
                    if (due) notifier_(notification);
                    return due;
                }) > 0;
    // Cleared before the write, so a failing disk is reported once per change and not at every
    // poll.
    if (!std::exchange(changed_, false)) return;

    auto entries = nlohmann::json::array();
    for (const Notification& entry : schedule_) {
        entries.push_back({{"time", entry.fireTime.Format("%FT%T")}, {"title", entry.title}, {"text", entry.text}});
    }
    try {
        // A file that does not exist counts as "[]", so an empty schedule creates none.
        if (Use<Files>().ReadData(kName).value_or("[]") != entries.dump())
            Use<Files>().WriteData(kName, entries.dump());
    } catch (const std::exception& error) {
        LogWarning("{}", error.what());
    }
}

}  // namespace platform
