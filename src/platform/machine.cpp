/*
 * Answers the game's questions about the Linux machine it runs on: clock, language, device name,
 * hardware and disk space. It also hands links and notifications to desktop programs through
 * Launch. Headless runs start no such program and report English as their language.
 */
#include "platform/machine.h"

#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <thread>

#include "engine/log.h"

namespace platform {
namespace {

using engine::DateTime;
using engine::Ticks;

std::tm LocalTime() {
    const std::time_t now = std::time(nullptr);
    std::tm fields{};
    localtime_r(&now, &fields);
    return fields;
}

utsname Kernel() {
    utsname kernel{};
    uname(&kernel);
    return kernel;
}

// Such as "de_DE".
std::string Locale() {
    // The first variable that is set and not empty wins. The value is cut at the encoding or
    // modifier, so "de_DE.UTF-8" gives "de_DE".
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return {value, std::strcspn(value, ".@")};
    }
    return "C";
}

std::string TimeZoneName() {
    std::error_code error;
    const std::string target = fs::read_symlink("/etc/localtime", error);
    const size_t start = target.find("zoneinfo/");
    // A link to "/usr/share/zoneinfo/Europe/Berlin" gives "Europe/Berlin". If the path is no link
    // or cannot be read, the target is empty and the zone's abbreviation is used.
    return start == std::string::npos ? LocalTime().tm_zone : target.substr(target.find('/', start) + 1);
}

// Without a shell, so that no argument can be read as a command.
void Launch(std::vector<std::string> command) {
    std::vector<char*> arguments;
    // These pointers lead into the strings of `command`, which is taken by value and so outlives
    // the call below.
    for (std::string& word : command) arguments.push_back(word.data());
    // The argument list must end with a null pointer.
    arguments.push_back(nullptr);
    pid_t child = 0;
    // The call returns its error number instead of setting errno.
    if (const int error = posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ)) {
        engine::LogWarning("Cannot start {}: {}", command[0], std::strerror(error));
        return;
    }
    // A finished child stays a zombie until someone waits for it. The detached thread does so
    // without holding up the game.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace

DateTime SystemClock::UtcNow() const {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnix(std::chrono::duration_cast<Ticks>(now), DateTime::Kind::kUtc);
}

Ticks SystemClock::UtcOffset() const {
    return OffsetAt(UtcNow());
}

Ticks SystemClock::OffsetAt(DateTime time) {
    // Rounds down for times before 1970 too: half a second before the epoch becomes -1, where a
    // plain cast would give 0.
    const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(time.SinceUnixEpoch()).count();
    std::tm fields{};
    localtime_r(&seconds, &fields);
    // The offset in force at that moment, daylight saving included: 7200 for Berlin in summer,
    // 3600 in winter.
    return std::chrono::seconds(fields.tm_gmtoff);
}

std::string Machine::Name() const {
    if (!traits_.name.empty()) return traits_.name;
    std::string id;
    for (const char* file : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        try {
            // The second file is read only if the first gave nothing. A read that throws is
            // logged, and the search goes on.
            if (id.empty()) id = ReadFile(file).value_or("");
        } catch (const std::exception& error) {
            engine::LogWarning("{}", error.what());
        }
    }
    if (id.empty()) {
        std::array<char, 256> host{};
        // The last byte is held back and stays zero, so even a host name that was cut short ends
        // properly.
        gethostname(host.data(), host.size() - 1);
        id = host.data();
    }
    // FNV-1a, salted, so that the stored name is this game's alone.
    uint64_t hash = 14'695'981'039'346'656'037U;
    // The cast keeps bytes above 127 from being sign-extended, and the product wraps at 64 bits as
    // the hash requires. A different salt would give each machine a new name.
    for (const char byte : "emberquay " + id) hash = (hash ^ uint8_t(byte)) * 1'099'511'628'211U;
    return fmt::format("{:016x}", hash);
}

void Machine::OpenUrl(const std::string& url) {
    engine::Log("Link: {}", url);
    if (traits_.opensLinks && !traits_.headless) Launch({"xdg-open", url});
}

void Machine::Notify(const std::string& title, const std::string& text) const {
    engine::Log("Notification: {}: {}", title, text);
    // The "--" ends the options, so a title that starts with a dash is still taken as text.
    if (!traits_.headless) Launch({"notify-send", "--icon=emberquay", "--", title, text});
}

std::string Machine::SystemLanguage() const {
    // Keeps the language part, so "de_DE" becomes "de".
    return traits_.headless ? "en" : Locale().substr(0, 2);
}

std::string Machine::DeviceModel() const {
    static const std::string model = std::string("Linux ") + Kernel().machine;
    return model;
}

std::optional<std::string> Machine::CallText(const std::string& method) {
    const std::map<std::string, std::string> facts = {{"getPackageName", "com.quennwick.emberquay"},
                                                      {"getVersionCode", EMBERQUAY_VERSION_CODE},
                                                      {"getVersionName", EMBERQUAY_VERSION},
                                                      {"getOSVersion", Kernel().release},
                                                      {"getModelName", DeviceModel()},
                                                      {"getLocale", Locale()},
                                                      {"getTimeZone", TimeZoneName()},
                                                      {"getTimeZoneAbr", LocalTime().tm_zone},
                                                      {"getScreenDensity", "1.0"}};
    const auto found = facts.find(method);
    // A method that is not in the table gives no value, rather than an empty text.
    return found == facts.end() ? std::nullopt : std::optional(found->second);
}

// Disk sizes are in gigabytes.
int Machine::CallInt(const std::string& method) {
    if (method == "getCPUCores") return int(std::thread::hardware_concurrency());
    std::error_code error;
    const fs::space_info disk = fs::space(dataFolder_, error);
    // Any name not tested for gets the free space. The division drops fractions, so 1.9 gigabytes
    // count as 1, and a failed query gives 0.
    return error ? 0 : int((method == "getExternalStorageSize" ? disk.capacity : disk.available) / 1'000'000'000);
}

}  // namespace platform
