#pragma once

#include "engine/engine.h"

// The time that the game reckons by: the network's, or the device's when the network gives none within five seconds.
// Both are on the UTC scale. While neither is known, a failed request is made again after a growing wait.
class NetworkClock {
public:
    void OnTimeReceive(bool isSucceed, uint64_t time);
    void Update();

    bool IsKnown() const { return timeRecieved || disableNetworktime; }
    DateTime Now() const;

private:
    bool timeRecieved = false;
    bool disableNetworktime = false;  // once set, the device's clock serves for the rest of the run
    float waitForNetworkTime = 0;
    float retryWait = 0;    // seconds; doubles with each failure
    float untilRetry = -1;  // seconds; negative while no request is due
    DateTime _currentTime;
};
