#pragma once

#include <map>
#include <optional>
#include <string>

namespace Larkspan {

// Calls the static methods of the phone's helper class, or of whatever stands in for it.
class DeviceBridge {
public:
    virtual ~DeviceBridge() = default;
    virtual void Bind(const std::string& className) = 0;
    virtual std::optional<std::string> CallText(const std::string& method) = 0;
    virtual int CallInt(const std::string& method) = 0;
    virtual std::string OperatingSystem() const = 0;  // in lower case
};

// Facts about the device, each asked once. A text that the device does not know is asked for again.
class DeviceHelper {
public:
    using Fact = std::optional<std::string>;

    static void Init();

    static Fact PackageName() { return TextFact("getPackageName"); }
    static Fact PackageVersionCode() { return TextFact("getVersionCode"); }
    static Fact ShortVersionName() { return TextFact("getVersionName"); }
    static Fact OSVersion() { return TextFact("getOSVersion"); }
    static Fact DeviceModelName() { return TextFact("getModelName"); }
    static Fact Locale() { return TextFact("getLocale"); }
    static Fact TimeZone() { return TextFact("getTimeZone"); }
    static Fact TimeZoneAbbreviation() { return TextFact("getTimeZoneAbr"); }
    static Fact CarrierName() { return TextFact("getCarrierName"); }
    static Fact ScreenDensity() { return TextFact("getScreenDensity"); }
    static int CPUCores() { return NumberFact("getCPUCores"); }
    static float TotalDiskSpace() { return float(NumberFact("getExternalStorageSize")); }
    static float RemainingDiskSpace() { return float(NumberFact("getAvailableExternalStorageSize")); }

private:
    static Fact TextFact(const std::string& method);
    static int NumberFact(const std::string& method);

    std::map<std::string, Fact> texts_;
    std::map<std::string, int> numbers_;
};

}  // namespace Larkspan
