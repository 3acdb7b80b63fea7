#pragma once

#include <memory>

#include "services/notifications/notification_center.h"
#include "services/singleton.h"

namespace Larkspan {

struct PushNotificationConfig {
    enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };

    static constexpr const char* GameTitle = "Emberquay";
    static constexpr const char* ChannelId = "gifts";
    static constexpr const char* ChannelName = "Gifts";
    static constexpr const char* ChannelDescription = "Reminders of the daily gift";
    static constexpr Importance ChannelImportance = Importance::Default;
};

class IPushNotificationsImpl {
public:
    virtual ~IPushNotificationsImpl() = default;

    Event<const std::string&> OnDeviceTokenRetrieved;
    std::optional<std::string> DeviceToken;

    // Cancels every notification, sets the channel up (`isLoad`: it exists already) and asks for the push token.
    virtual void Init(bool isLoad) = 0;
    virtual void Create(const std::string& title, const std::string& body, int time) = 0;
    virtual void Clear() = 0;
};

class AndroidPushNotificationsImpl : public IPushNotificationsImpl {
public:
    void Init(bool isLoad) override;
    void Create(const std::string& title, const std::string& body, int time) override;
    void Clear() override;

private:
    NotificationChannel _androidMainChannel;
};

struct CloudMessaging {
    // Logs the tokens and messages that arrive from then on. Asking for the token works without it.
    static void Init();
    static void GetDeviceTokenAsync(Completion<std::string> done);
};

class PushNotificationsCreator {
public:
    static constexpr const char* PREFS_SPAWN_TIME = "spawnTime";

    static bool LoadData();
    static void CreateNotifications(IPushNotificationsImpl* backEnd);
    static void ClearNotifications();

private:
    IPushNotificationsImpl* _notificationImpl = nullptr;  // set once the game has lost the focus
};

// Schedules local notifications, and cancels them when the player comes back.
class PushNotifications : public Singleton<PushNotifications> {
public:
    static constexpr const char* kTypeName = "PushNotifications";

    static void Init();

    // Fires `time` seconds from now. Its title is always the game's.
    static void Create(const std::string& title, const std::string& body, int time);
    static IPushNotificationsImpl* Impl();
    static void RunRoutine(Routine routine);
    static void Log(const std::string& message);

    void OnBackground(bool away) override;

private:
    std::unique_ptr<IPushNotificationsImpl> _impl;
};

}  // namespace Larkspan
