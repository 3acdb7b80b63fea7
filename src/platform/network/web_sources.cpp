/*
 * Gets the time and the remote settings from the web. Both go through Fetch, which turns an
 * exception into a log line and a call to the fallback. WebTime keeps the server's time as an
 * offset to the time since boot, so later reads need no network. WebSettings looks in the fetched
 * document first and in the local values next. The callbacks hold a pointer to their object, which
 * must therefore outlive its requests.
 */
#include "platform/network/web_sources.h"

#include <curl/curl.h>

#include <climits>
#include <ctime>

#include "services/network/http.h"

namespace platform {
namespace {

using namespace Larkspan::Network;

constexpr float kTimeout = 10;  // seconds
constexpr const char* kCache = "remote-settings.json";

// Unlike the steady clock it runs on while the machine sleeps, and unlike the wall clock nobody can set it.
Ticks SinceBoot() {
    timespec time{};
    clock_gettime(CLOCK_BOOTTIME, &time);
    return std::chrono::seconds(time.tv_sec) +
           std::chrono::duration_cast<Ticks>(std::chrono::nanoseconds(time.tv_nsec));
}

// A failure of the exchange or of `use` is logged under `what`, and then `failed` runs.
void Fetch(
    const char* what, const std::string& url, std::function<void(const HttpResponse&)> use,
    std::function<void()> failed = [] {}) {
    // The text behind `what` is not copied and is read when the answer comes, so pass a literal.
    Use<HttpTransport>().Send({url, {}, std::nullopt, kTimeout},
                              [what, use = std::move(use), failed = std::move(failed)](const auto& outcome) {
                                  try {
                                      use(outcome.Get());
                                  } catch (const std::exception& error) {
                                      LogWarning("No {}: {}", what, error.what());
                                      failed();
                                  }
                              });
}

}  // namespace

void WebTime::Request() {
    if (url_.empty()) {
        Announce();
        return;
    }
    Fetch(
        "network time", url_,
        [this](const HttpResponse& response) {
            const auto date = response.headers.find("date");
            // A missing header and an unreadable date both give -1. The status plays no part.
            const time_t seconds = date == response.headers.end() ? -1 : curl_getdate(date->second.c_str(), nullptr);
            if (seconds <= 0 || seconds > time_t(UINT32_MAX))
                throw std::runtime_error("the answer has no readable Date header");
            // If the server says 1,000,000 s at 400 s after boot, bootTime_ is 999,600 s; at 450 s
            // after boot Now gives 1,000,050 s.
            bootTime_ = std::chrono::seconds(seconds) - SinceBoot();
            Announce();
        },
        [this] { received(false, 0); });
}

void WebTime::Announce() {
    received(true, uint64_t(Now().SinceUnixEpoch() / 1ms));
}

// With an address the result means something only after a successful answer, as bootTime_ is zero
// until then.
DateTime WebTime::Now() const {
    const Ticks time = url_.empty() ? Use<Clock>().UtcNow().SinceUnixEpoch() : bootTime_ + SinceBoot();
    return DateTime::FromUnix(time, DateTime::Kind::kUnmarked);
}

WebSettings::WebSettings(std::string url, nlohmann::json local, Files& files)
    : url_(std::move(url)), local_(std::move(local)), files_(files) {
    try {
        if (const auto cached = url_.empty() ? std::nullopt : files_.ReadData(kCache)) Adopt(*cached);
    } catch (const std::exception& error) {
        LogWarning("{} is ignored: {}", kCache, error.what());
    }
}

void WebSettings::Refresh() {
    if (url_.empty()) return;
    Fetch("remote settings", url_, [this](const HttpResponse& response) {
        if (response.status != 200) throw std::runtime_error(fmt::format("the server answered {}", response.status));
        Adopt(response.body);
        // Reached only if Adopt took the document, so a bad answer does not replace the cached
        // one.
        files_.WriteData(kCache, response.body);
    });
}

void WebSettings::Adopt(const std::string& document) {
    // Bad syntax gives a discarded value instead of an exception, and that is no object either.
    // fetched_ changes last, so a failure keeps the old values.
    auto values = nlohmann::json::parse(document, nullptr, false);
    if (!values.is_object()) throw std::runtime_error("the document is not a JSON object");
    fetched_ = std::move(values);
}

const nlohmann::json& WebSettings::Value(const char* key) const {
    static const nlohmann::json unset;
    // A fetched key hides the local one even if its type is wrong; GetInt then returns its
    // fallback, not the local value.
    return fetched_.contains(key) ? fetched_.at(key) : local_.contains(key) ? local_.at(key) : unset;
}

int WebSettings::GetInt(const char* key, int fallback) const {
    // Converting a double beyond int's range is undefined, hence the clamp: 3e9 becomes
    // 2147483647, and 2.9 is cut to 2.
    return Value(key).is_number() ? int(std::clamp<double>(Value(key), INT_MIN, INT_MAX)) : fallback;
}

float WebSettings::GetFloat(const char* key, float fallback) const {
    return Value(key).is_number() ? float(std::clamp<double>(Value(key), INT_MIN, INT_MAX)) : fallback;
}

bool WebSettings::GetBool(const char* key) const {
    // Only a JSON true counts; 1 and "true" give false.
    return Value(key) == true;
}

std::string WebSettings::GetString(const char* key) const {
    return Value(key).is_string() ? Value(key).get<std::string>() : "";
}

}  // namespace platform
