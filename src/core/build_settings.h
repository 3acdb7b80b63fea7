#pragma once

#include <string>

// What differs between one publisher's build and another's. No default names a real host.
struct BuildSettings {
    std::string backendHost;  // of the purchase report; without one, reports stay queued
    std::string storePage = "https://example.com/apps/emberquay";
    std::string duskmerePage = "https://example.com/apps/duskmere";
    std::string tessaraPage = "https://example.com/apps/tessara";
    std::string adSdkKey;
    std::string cheatName;  // without one, no name matches
};
