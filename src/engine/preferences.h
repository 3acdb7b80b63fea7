#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>

#include "engine/date_time.h"

namespace engine {

// Integers and texts by key. It lives in memory and notes what changed; Storage writes that at the frame's end.
class KeyValueStore {
public:
    using Value = std::variant<int, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    bool Has(std::string_view key) const { return values_.contains(key); }

    // A value of the other type counts as missing.
    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key) const;

    void Set(const std::string& key, Value value);
    void Increase(const std::string& key, int amount = 1);
    void Delete(const std::string& key);

    // Kept as decimal text, and read back on the UTC scale. One that cannot be read is logged, deleted and counts as
    // missing.
    std::optional<DateTime> GetTime(const std::string& key);
    void SetTime(const std::string& key, DateTime time);

    const Values& All() const { return values_; }
    const std::set<std::string>& Changed() const { return changed_; }
    void MarkSaved() { changed_.clear(); }

private:
    Values values_;
    std::set<std::string> changed_;
};

// What the game keeps between runs. Everything that a frame changed is committed in one transaction.
class Storage {
public:
    virtual ~Storage() = default;

    // Commits now instead of at the frame's end, and returns once it is on the disk.
    virtual void CommitAndSync() = 0;

    KeyValueStore preferences;
    KeyValueStore cloudCopy;  // this device's copy of the cloud variables
};

KeyValueStore& Prefs();

// Stored counters can hold anything; sums with them stop at the ends of the range.
int SaturatingAdd(int a, long long b);

}  // namespace engine
