#pragma once

#include <array>
#include <optional>

#include "platform/storage/database.h"

namespace platform {

// The preferences, the device's copy of the cloud variables and its random ids, in one SQLite file.
//
// - The file only ever holds the state at the end of some frame (or just after a purchase).
// - Changes stay marked until they are committed, so what a full disk refused goes with a later commit.
// - A checksum over all rows finds the damage that SQLite cannot see, and a check of the log's frames the damage
//   that SQLite would pass over in silence.
// - A damaged file is renamed with its log, never overwritten. The backup is only ever made from a file that has
//   passed.
class SaveFile : public engine::Storage {
public:
    static constexpr const char* kName = "save.sqlite";

    // Throws when the file is sound but cannot be read.
    explicit SaveFile(const fs::path& folder);
    SaveFile(const SaveFile&) = delete;
    ~SaveFile() override;

    // Touches the disk only if something changed. `now`, in seconds, spaces out the tries while that fails.
    void Commit(double now);
    void CommitAndSync() override;

    // Forgets the changes that are not committed yet. The file must not be written again.
    void Abandon();

    // A random id that is made at its first use and kept.
    std::string Id(const std::string& purpose);

    // The id that tells this device's cloud save from others'. It is kept with the name of the machine that made
    // it, so a copy of the folder on another machine makes its own; `former` is then the id that it came with.
    struct Device {
        std::string id, former;
    };
    Device DeviceId(const std::string& machine);

private:
    using Sections = std::array<std::pair<const char*, engine::KeyValueStore*>, 3>;

    Sections AllSections() { return {{{"preferences", &preferences}, {"cloud", &cloudCopy}, {"ids", &ids_}}}; }
    int Checksum();
    void Load();
    void Recover(const std::string& damage);
    void Open();
    bool Write(bool sync);
    void BackUp();

    fs::path file_, backup_;
    std::optional<Database> database_;
    engine::KeyValueStore ids_;
    bool failing_ = false;
    double nextTry_ = 0;
};

}  // namespace platform
