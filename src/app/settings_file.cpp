/*
 * Reads settings.json strictly: an unknown key or an unfitting value stops the start with a
 * message instead of being passed over. Parse fills the text settings through a table of targets
 * and patterns, handles the other two keys by hand, and ReadSettings puts the file's name before
 * whatever went wrong.
 */
#include "app/settings_file.h"

#include <fmt/format.h>

#include <fstream>
#include <regex>

namespace {

using Json = nlohmann::json;

// One row of the table in Parse: where the text goes, the pattern that it must match as a whole,
// and the words that complete the error message.
struct TextSetting {
    std::string* target;
    const char* pattern;
    const char* expected;
};

void Require(bool holds, const std::string& key, const std::string& expected) {
    if (!holds) throw std::invalid_argument(fmt::format("\"{}\" must be {}", key, expected));
}

[[noreturn]] void RejectUnknown(const std::string& key) {
    throw std::invalid_argument(fmt::format("\"{}\" is not a known key", key));
}

// Found at the start rather than at the first report, which would only log that no certificate could be trusted.
void RequireReadable(const std::string& key, const std::string& path) {
    // The overloads with an error code report failure without throwing, so the message below is
    // the one that appears. Testing for a regular file matters because on Linux a directory can be
    // opened as a stream too.
    std::error_code error;
    const bool exists = platform::fs::exists(path, error);
    if (exists && platform::fs::is_regular_file(path, error) && std::ifstream(path)) return;
    throw std::invalid_argument(
        fmt::format("\"{}\" names {}, which {}", key, path, exists ? "cannot be read" : "does not exist"));
}

void CheckRemoteSettings(const Json& values) {
    Require(values.is_object(), "remoteSettings", "an object");
    // regex_match needs the whole key to fit: "BotIQ" and "BotMinTimeScale" pass, "Bot" or
    // "BotIQ2" do not.
    const std::regex numbers(
        "Bot(IQ|(Min|Max)TimeScale|WinTime|UpdateTime)|ObjectMin(Side|Size)(Phone|Tablet)|CrossGameID");
    const std::regex switches("ForceNetworkTime|DisableAds|ShowCrossToPayingUsers|DisableCrossPromo|TessaraPromo");
    for (const auto& [key, value] : values.items()) {
        if (std::regex_match(key, numbers)) {
            Require(value.is_number(), key, "a number");
        } else if (std::regex_match(key, switches)) {
            Require(value.is_boolean(), key, "true or false");
        } else if (key == "RemovedItems") {
            Require(value.is_string(), key, "a text");
        } else {
            RejectUnknown(key);
        }
    }
}

platform::Settings Parse(const Json& document) {
    if (!document.is_object()) throw std::invalid_argument("it must hold a JSON object");
    platform::Settings settings;
    const auto link = [](std::string& target) { return TextSetting{&target, "https://[!-~]+", "an https:// address"}; };
    const auto path = [](std::string& target) { return TextSetting{&target, "/.*", "an absolute path"}; };
    // The rows point into the local settings above, so those must outlive this table and must not
    // be moved while it is in use.
    const std::map<std::string, TextSetting> texts = {
        {"networkTimeUrl", link(settings.networkTimeUrl)},
        {"remoteSettingsUrl", link(settings.remoteSettingsUrl)},
        {"cloudFolder", path(settings.cloudFolder)},
        {"caFile", path(settings.caFile)},
        {"backendHost", {&settings.build.backendHost, "[A-Za-z0-9.-]+(:[0-9]+)?", "a host name, with a port at most"}},
        {"storePage", link(settings.build.storePage)},
        {"duskmerePage", link(settings.build.duskmerePage)},
        {"tessaraPage", link(settings.build.tessaraPage)},
        {"adSdkKey", {&settings.build.adSdkKey, "[A-Za-z0-9_-]{86}", "86 letters, digits, - or _"}},
        {"cheatName", {&settings.build.cheatName, ".+", "a name"}}};

    // The length is tested before the pattern, so a text of 2000 bytes or more never reaches
    // std::regex, whose matching may recurse deeper with longer input.
    constexpr size_t kLongestText = 2000;
    for (const auto& [key, value] : document.items()) {
        if (const auto text = texts.find(key); text != texts.end()) {
            const auto& [target, pattern, expected] = text->second;
            // Stored before it is checked, since the check reads the target. A bad value does no
            // harm there: Require throws, and the half-filled settings are discarded.
            if (value.is_string()) *target = value;
            Require(
                value.is_string() && target->size() < kLongestText && std::regex_match(*target, std::regex(pattern)),
                key, expected);
        } else if (key == "openLinks") {
            Require(value.is_boolean(), key, "true or false");
            settings.openLinks = value;
        } else if (key == "remoteSettings") {
            CheckRemoteSettings(value);
            settings.remoteSettings = value;
        } else {
            RejectUnknown(key);
        }
    }
    if (!settings.caFile.empty()) RequireReadable("caFile", settings.caFile);
    return settings;
}

}  // namespace

platform::Settings ReadSettings(const platform::fs::path& file) {
    const auto text = platform::ReadFile(file);
    try {
        // No text means the defaults, but an empty file is still parsed and fails as JSON.
        return text ? Parse(Json::parse(*text)) : platform::Settings();
    } catch (const std::exception& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}
