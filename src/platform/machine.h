#pragma once

#include "engine/host.h"
#include "platform/storage/file_io.h"
#include "services/purchases/device_helper.h"

namespace platform {

class SystemClock : public engine::Clock {
public:
    engine::DateTime UtcNow() const override;
    engine::Ticks UtcOffset() const override;

    // Of this machine's time zone, at that instant.
    static engine::Ticks OffsetAt(engine::DateTime time);
};

// This computer: its facts, its language, and the programs that it opens links and shows notifications with.
class Machine : public engine::Application, public Larkspan::DeviceBridge {
public:
    struct Traits {
        bool development = false;
        bool headless = false;  // under a driver: English, and no other program is ever started
        bool opensLinks = false;
        std::string name{};  // what tells this computer from others; empty: the system's own id
    };

    Machine(Traits traits, fs::path dataFolder) : traits_(std::move(traits)), dataFolder_(std::move(dataFolder)) {}

    // Stable across runs, and never the system's id itself, which is not to be given away.
    std::string Name() const;

    bool WantsToQuit() const { return quitting_; }
    int FrameRate() const { return frameRate_; }
    void Notify(const std::string& title, const std::string& text) const;

    void Quit() override { quitting_ = true; }
    void OpenUrl(const std::string& url) override;
    void SetTargetFrameRate(int framesPerSecond) override { frameRate_ = framesPerSecond; }
    bool IsDevelopment() const override { return traits_.development; }
    std::string SystemLanguage() const override;
    std::string DeviceModel() const override;

    void Bind(const std::string& /*className*/) override {}
    std::optional<std::string> CallText(const std::string& method) override;
    int CallInt(const std::string& method) override;
    std::string OperatingSystem() const override { return "linux"; }

private:
    Traits traits_;
    fs::path dataFolder_;
    bool quitting_ = false;
    int frameRate_ = 30;
};

}  // namespace platform
