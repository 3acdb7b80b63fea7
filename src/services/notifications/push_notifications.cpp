/*
 * Schedules the game's reminders as local notifications and passes the device's push token to
 * analytics. PushNotifications::Init makes the back end, adds the token listener and then starts
 * the back end, which cancels old notifications, sets up the channel and asks for the token.
 * Create forwards to that back end. When the game goes to the background, PushNotificationsCreator
 * is given the back end, and on the return it clears the notifications through it.
 */
#include "services/notifications/push_notifications.h"

#include "services/analytics/analytics.h"

namespace Larkspan {

void AndroidPushNotificationsImpl::Init(bool isLoad) {
    using Config = PushNotificationConfig;
    Clear();
    if (isLoad) {
        _androidMainChannel = Use<NotificationCenter>().GetChannel(Config::ChannelId);
    } else {
        _androidMainChannel = {Config::ChannelId, Config::ChannelName, Config::ChannelDescription,
                               int(Config::ChannelImportance)};
        Use<NotificationCenter>().RegisterChannel(_androidMainChannel);
    }
    CloudMessaging::GetDeviceTokenAsync([this](const Outcome<std::string>& token) {
        try {
            // Get throws when the request failed, so DeviceToken stays as it was and no listener
            // is called. On success it is set before the event, and listeners can already read it.
            DeviceToken = token.Get();
        } catch (const std::exception& error) {
            LogError("{}", error.what());
            return;
        }
        OnDeviceTokenRetrieved(token.Get());
    });
}

// The delay is in seconds and counts from the local time: 3600 at 18:00:00 fires at 19:00:00.
void AndroidPushNotificationsImpl::Create(const std::string& /*title*/, const std::string& body, int time) {
    const Notification notification{.title = PushNotificationConfig::GameTitle,
                                    .text = body,
                                    .fireTime = Use<Clock>().LocalNow() + std::chrono::seconds(time),
                                    .style = Notification::kBigTextStyle,
                                    .smallIcon = "small_icon",
                                    .largeIcon = "large_icon",
                                    .color = Color::Hex(0xED1438)};
    Use<NotificationCenter>().Send(notification, PushNotificationConfig::ChannelId);
    PushNotifications::Log("Notification scheduled: " + notification.fireTime.Format("%Y-%m-%d %H:%M:%S"));
}

void AndroidPushNotificationsImpl::Clear() {
    Use<NotificationCenter>().CancelAll();
}

void CloudMessaging::Init() {
    auto& messaging = Use<PushMessaging>();
    // Without push messaging no listener is added, so nothing is logged later either.
    if (!messaging.IsAvailable()) {
        LogError("Push messaging is not available on this device");
        return;
    }
    messaging.tokenReceived.Add([] { PushNotifications::Log("A push token was received"); });
    messaging.messageReceived.Add([] { PushNotifications::Log("A push message was received"); });
}

void CloudMessaging::GetDeviceTokenAsync(Completion<std::string> done) {
    Use<PushMessaging>().RequestToken([done = std::move(done)](const Outcome<std::string>& outcome) {
        // An error in the outcome is thrown by Get, skips the log line, and is caught by Attempt,
        // so done receives it as an error outcome.
        done(Attempt([&] {
            std::string token = outcome.Get();
            PushNotifications::Log("The push token was retrieved");
            return token;
        }));
    });
}

bool PushNotificationsCreator::LoadData() {
    // The default of -1 stands for no entry, so a stored 0 counts as present.
    return Prefs().GetInt(PREFS_SPAWN_TIME, -1) != -1;
}

// Schedules nothing: it only remembers the back end for ClearNotifications. The pointer does not
// own it; PushNotifications does.
void PushNotificationsCreator::CreateNotifications(IPushNotificationsImpl* backEnd) {
    RunState<PushNotificationsCreator>()._notificationImpl = backEnd;
}

void PushNotificationsCreator::ClearNotifications() {
    IPushNotificationsImpl* backEnd = RunState<PushNotificationsCreator>()._notificationImpl;
    // Null until the game has first gone to the background, so a return reported before that
    // clears nothing.
    if (!backEnd) return;
    backEnd->Clear();
    Log("Push Notifications Cleared");
}

void PushNotifications::Init() {
    IPushNotificationsImpl& backEnd = *(Instance()->_impl = std::make_unique<AndroidPushNotificationsImpl>());
    // Added before Init, which asks for the token, so the listener is in place when the answer
    // comes. It removes itself on the first token, so analytics is told once.
    backEnd.OnDeviceTokenRetrieved.Add([&backEnd](const std::string& token) {
        backEnd.OnDeviceTokenRetrieved.Clear();
        Analytics::SetDeviceToken(token);
    });
    backEnd.Init(PushNotificationsCreator::LoadData());
}

IPushNotificationsImpl* PushNotifications::Impl() {
    const PushNotifications* instance = Instance();
    // Null before Init or without an instance, in which case Create does nothing.
    return instance ? instance->_impl.get() : nullptr;
}

void PushNotifications::Create(const std::string& title, const std::string& body, int time) {
    if (IPushNotificationsImpl* backEnd = Impl()) backEnd->Create(title, body, time);
}

void PushNotifications::RunRoutine(Routine routine) {
    if (PushNotifications* instance = Instance()) instance->StartRoutine(std::move(routine));
}

void PushNotifications::Log(const std::string& message) {
    engine::Log("<b>Push notifications</b>: {}", message);
}

void PushNotifications::OnBackground(bool away) {
    if (!away) {
        PushNotificationsCreator::ClearNotifications();
    } else if (_impl) {
        PushNotificationsCreator::CreateNotifications(_impl.get());
    }
}

}  // namespace Larkspan
