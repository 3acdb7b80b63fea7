#pragma once

#include "platform/storage/save_file.h"
#include "services/analytics/sdks.h"
#include "services/notifications/notification_center.h"

namespace platform {

// Stands in for the analytics, social, attribution and push services: events become lines of JSON in the data
// folder, and the ids are random ones of this installation. Nothing leaves the machine.
class Journal : public Larkspan::GameEvents,
                public Larkspan::SocialSdk,
                public Larkspan::AttributionSdk,
                public Larkspan::AdvertisingIdSource,
                public Larkspan::PushMessaging {
public:
    static constexpr const char* kName = "events.jsonl";
    static constexpr uintmax_t kLargest = 512 << 10;  // then it becomes the one older file that is kept

    Journal(const fs::path& folder, SaveFile& save) : file_(folder / kName), save_(save) {}

    void Send(const std::string& name, const Larkspan::EventParameters& parameters) override;

    bool IsInitialized() const override { return initialized_; }
    void Initialize(Action done) override;
    void ActivateApp() override;
    void LogAppEvent(const std::string& name, const std::optional<Larkspan::EventParameters>& parameters) override;
    std::string UserId() const override { return ""; }

    void TrackEvent(const std::string& token, const Larkspan::EventParameters& callbackParameters) override;
    void SetDeviceToken(const std::string& token) override;
    std::optional<std::string> DeviceId() const override { return save_.Id("attribution"); }

    void Request(Answer answer) override;
    bool IsAvailable() const override { return true; }
    void RequestToken(Larkspan::Completion<std::string> done) override;

private:
    void Append(const char* service, const std::string& name,
                const std::optional<Larkspan::EventParameters>& parameters) const;

    fs::path file_;
    SaveFile& save_;
    bool initialized_ = false;
};

}  // namespace platform
