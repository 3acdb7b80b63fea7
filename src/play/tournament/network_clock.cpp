#include "play/tournament/network_clock.h"

namespace {

constexpr float kPatience = 5;                        // seconds
constexpr float kFirstRetry = 2, kLongestRetry = 60;  // seconds

}  // namespace

void NetworkClock::OnTimeReceive(bool isSucceed, uint64_t time) {
    if (!isSucceed) {
        // A server that is down or out of reach now may well answer in a moment.
        if (IsKnown()) return;
        retryWait = std::clamp(retryWait * 2, kFirstRetry, kLongestRetry);
        untilRetry = retryWait;
        Log("Asking for the network time again in {} s", retryWait);
        return;
    }
    timeRecieved = time != 0;
    _currentTime = Use<NetworkTime>().Now();
}

void NetworkClock::Update() {
    if (timeRecieved) {
        _currentTime = Use<NetworkTime>().Now();
    } else if (!disableNetworktime) {
        waitForNetworkTime += FrameTime();
        if (untilRetry >= 0) {
            untilRetry -= FrameTime();
            if (untilRetry < 0) Use<NetworkTime>().Request();
        }
        if (waitForNetworkTime > kPatience && !Use<RemoteSettings>().GetBool("ForceNetworkTime")) {
            Log("No time recieved. Using system time");
            disableNetworktime = true;
        }
    }
}

DateTime NetworkClock::Now() const {
    // The device's clock on the network's scale, so that every stored time compares right whichever wrote it.
    return timeRecieved && !disableNetworktime ? _currentTime
                                               : DateTime{Use<Clock>().UtcNow().ticks, DateTime::Kind::kUnmarked};
}
