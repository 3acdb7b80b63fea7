#include "play/tournament/network_clock.h"

namespace {

constexpr float kPatience = 5;  // seconds

}  // namespace

void NetworkClock::OnTimeReceive(bool isSucceed, uint64_t time) {
    if (!isSucceed) return;
    timeRecieved = time != 0;
    _currentTime = Use<NetworkTime>().Now();
}

void NetworkClock::Update() {
    if (timeRecieved) {
        _currentTime = Use<NetworkTime>().Now();
    } else if (!disableNetworktime) {
        waitForNetworkTime += FrameTime();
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
