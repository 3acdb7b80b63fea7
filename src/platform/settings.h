#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "core/build_settings.h"

namespace platform {

// The links that `settings.json` can turn on. With none of them the game opens no connection.
struct Settings {
    std::string networkTimeUrl;
    std::string remoteSettingsUrl;
    nlohmann::json remoteSettings = nlohmann::json::object();
    std::string cloudFolder;
    std::string caFile;
    bool openLinks = false;
    BuildSettings build;
};

}  // namespace platform
