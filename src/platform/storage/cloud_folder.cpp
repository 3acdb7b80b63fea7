/*
 * Exchanges save documents through a shared folder, one JSON file per device, named after its id.
 * SignIn makes the folder, Publish replaces this device's file, and FetchOthers reads the rest.
 * File errors met on the way are logged and not thrown.
 */
#include "platform/storage/cloud_folder.h"

#include <regex>

namespace platform {

bool CloudFolder::SignIn() {
    if (folder_.empty()) return false;
    std::error_code error;
    fs::create_directories(folder_, error);
    if (error) LogWarning("The cloud folder {} cannot be used: {}", folder_.string(), error.message());
    // Judged by the error code, since create_directories also returns false for a folder that
    // already exists.
    return !error;
}

void CloudFolder::Publish(const std::string& text) {
    // Remembered in memory only, and only after a successful write, so a text that failed is tried
    // again.
    if (text == published_) return;
    try {
        ReplaceFile(folder_ / (device_.id + ".json"), text);
        published_ = text;
    } catch (const std::exception& error) {
        LogWarning("Cloud save: {}", error.what());
    }
}

std::vector<CloudLink::Document> CloudFolder::FetchOthers() {
    // Only a device's own name counts: a sync tool's "conflicted copy" of it would pay the same coins twice.
    static const std::regex deviceFile("[0-9a-f]{32}\\.json");
    std::vector<Document> documents;
    std::error_code error;
    // The error code overloads keep a failing listing from throwing; what was read until then is
    // still returned.
    for (fs::directory_iterator entry(folder_, error), end; !error && entry != end; entry.increment(error)) {
        const fs::path& file = entry->path();
        if (!std::regex_match(file.filename().string(), deviceFile) || file.stem() == device_.id) continue;
        try {
            documents.push_back({file.stem(), ReadFile(file).value_or("")});
        } catch (const std::exception& failure) {
            LogWarning("Cloud save: {}", failure.what());
        }
    }
    return documents;
}

void CloudFolder::ShowLeaderboards() {
    Log("A cloud folder has no leaderboards to show");
}

}  // namespace platform
