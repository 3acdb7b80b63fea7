/*
 * Asks the bridge for facts about the device and remembers the answers in maps of the current run.
 * Init names the helper class that the bridge is to call.
 */
#include "services/purchases/device_helper.h"

#include "engine/engine.h"

namespace Larkspan {

void DeviceHelper::Init() {
    Use<DeviceBridge>().Bind("com.larkspan.AndroidHelper");
    Log("DeviceHelper static class found");
}

DeviceHelper::Fact DeviceHelper::TextFact(const std::string& method) {
    Fact& cached = RunState<DeviceHelper>().texts_[method];
    if (!cached) cached = Use<DeviceBridge>().CallText(method);
    return cached;
}

int DeviceHelper::NumberFact(const std::string& method) {
    const auto [cached, isNew] = RunState<DeviceHelper>().numbers_.try_emplace(method);
    // A number is kept whatever it is, even 0.
    if (isNew) cached->second = Use<DeviceBridge>().CallInt(method);
    return cached->second;
}

}  // namespace Larkspan
