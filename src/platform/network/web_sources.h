#pragma once

#include <nlohmann/json.hpp>

#include "engine/engine.h"

namespace platform {

// The Date header of an HTTPS address; without an address, the system's clock, at once.
class WebTime : public NetworkTime {
public:
    explicit WebTime(std::string url) : url_(std::move(url)) {}

    void Request() override;
    DateTime Now() const override;

private:
    void Announce();

    std::string url_;
    Ticks bootTime_{};  // since 1970, by the server's clock
};

// The settings file's values, overlaid by a JSON document from an HTTPS address. The last good document is kept in
// the data folder for the next start.
class WebSettings : public RemoteSettings {
public:
    WebSettings(std::string url, nlohmann::json local, Files& files);

    void Refresh() override;
    int GetInt(const char* key, int fallback) const override;
    float GetFloat(const char* key, float fallback) const override;
    bool GetBool(const char* key) const override;
    std::string GetString(const char* key) const override;

private:
    void Adopt(const std::string& document);
    const nlohmann::json& Value(const char* key) const;

    std::string url_;
    nlohmann::json local_, fetched_;
    Files& files_;
};

}  // namespace platform
