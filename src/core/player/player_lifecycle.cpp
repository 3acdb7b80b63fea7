// The player object's ties to the services: start-up, the back key, the save request and the gift reminders.
#include "core/cloud/cloud_variables.h"
#include "core/localized_string.h"
#include "core/player/player.h"
#include "core/progress.h"
#include "front/shop/bank.h"
#include "front/windows/message_box.h"
#include "services/ads/advertisement.h"
#include "services/analytics/sdks.h"
#include "services/notifications/push_notifications.h"

namespace {

constexpr const char* kRemindersSent = "NoticationsSent";  // the spelling is part of saved games
constexpr int kReminderDays = 20;
constexpr int kSecondsADay = 86400;

}  // namespace

void Player::Start() {
    Larkspan::Advertisement::Init();
    Use<RemoteSettings>().Refresh();
    Use<Application>().SetTargetFrameRate(60);
    Defaults();
    Load();

    CloudStore& cloud = CloudVariables::Store();
    cloud.onNewValues.Add(*this, [this](const std::vector<std::string>& keys) {
        Log("New cloud values arrived");
        if (std::ranges::count(keys, CloudVariables::Lvl.key) > 0) ForgetLevelsPaidElsewhere();
        Load();
    });
    cloud.onInitialized.Add(*this, [this] {
        Log("Cloud save is initialised");
        Load();
    });
    if (Prefs().GetInt("CloudSave") == 1) cloud.Initialize(true, true, true);
    FBInit();

    // The last run may have been ended in the background: a start counts as coming back.
    if (Prefs().Has(kRemindersSent)) CancelNotifications();
}

void Player::FBInit() {
    Log("Starting the social network SDK");
    auto& social = Use<Larkspan::SocialSdk>();
    if (social.IsInitialized()) {
        social.ActivateApp();
        return;
    }
    social.Initialize([&social] {
        Log("The social network SDK is initialised");
        social.ActivateApp();
    });
}

void Player::Update() {
    // An open bank takes the key for itself.
    if (!pause && CurrentInput().BackPressed() && MessageBox::wnd && !Bank::IsOpen()) {
        MessageBox::wnd->Show(
            "quitgame", [] { Use<Application>().Quit(); }, "msgboxok", "cancel", true);
    }
    if (needSave) {
        Save();
        CloudVariables::Save();
        needSave = false;
    }
}

void Player::OnBackground(bool away) {
    if (away) {
        SendNotifications();
    } else {
        CancelNotifications();
    }
}

void Player::SendNotifications() {
    if (Prefs().GetInt(kRemindersSent) == 1) return;
    for (int day = 1; day <= kReminderDays; ++day) {
        Larkspan::PushNotifications::Create(Localize("notification_gift_header"), Localize("notification_gift"),
                                            day * kSecondsADay);
    }
    Prefs().Set(kRemindersSent, 1);
}

void Player::CancelNotifications() {
    Prefs().Set(kRemindersSent, 0);
}
