/*
 * Looks values up by key in a map and changes them there, noting in a second set the keys whose
 * values really changed. Increasing a counter and storing a time both go through Set, so they are
 * noted in the same way. Times are stored as text and read back through the integer parser.
 */
#include "engine/preferences.h"

#include <climits>

#include "engine/log.h"
#include "engine/strings.h"
#include "engine/world.h"

namespace engine {

int KeyValueStore::GetInt(std::string_view key, int fallback) const {
    const auto found = values_.find(key);
    const int* value = found == values_.end() ? nullptr : std::get_if<int>(&found->second);
    return value ? *value : fallback;
}

std::string KeyValueStore::GetString(std::string_view key) const {
    const auto found = values_.find(key);
    const std::string* value = found == values_.end() ? nullptr : std::get_if<std::string>(&found->second);
    return value ? *value : "";
}

void KeyValueStore::Set(const std::string& key, Value value) {
    // Storing an equal value marks nothing, so it causes no write. Values of different types are
    // never equal.
    if (const auto found = values_.find(key); found != values_.end() && found->second == value) return;
    values_[key] = std::move(value);
    changed_.insert(key);
}

void KeyValueStore::Increase(const std::string& key, int amount) {
    // A stored text counts as 0 here, so increasing "5" by 1 leaves the integer 1.
    Set(key, SaturatingAdd(GetInt(key), amount));
}

void KeyValueStore::Delete(const std::string& key) {
    // The key is noted although its value is gone, so a changed key may be absent from the values.
    if (values_.erase(key) > 0) changed_.insert(key);
}

std::optional<DateTime> KeyValueStore::GetTime(const std::string& key) {
    const std::string text = GetString(key);
    if (text.empty()) return std::nullopt;
    const auto stamp = ParseInteger(text);
    const auto time = stamp ? DateTime::FromStamp(*stamp) : std::nullopt;
    if (!time) {
        LogWarning("The stored time \"{}\" cannot be read and is dropped", key);
        Delete(key);
        return std::nullopt;
    }
    // A local time's stamp holds its UTC instant: on that scale it compares right with times of every kind.
    return time->Universal();
}

void KeyValueStore::SetTime(const std::string& key, DateTime time) {
    Set(key, std::to_string(time.ToStamp()));
}

KeyValueStore& Prefs() {
    return Use<Storage>().preferences;
}

int SaturatingAdd(int a, long long b) {
    // The sum is taken in long long: INT_MAX + 1 gives 2147483648, which is clamped back to
    // INT_MAX.
    return int(std::clamp<long long>(a + b, INT_MIN, INT_MAX));
}

}  // namespace engine
