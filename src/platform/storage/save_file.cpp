/*
 * Keeps the game's state in memory as sections of keys and stores their changes in an SQLite file.
 * Loading verifies the log, the pages and a checksum over all sections; if one fails, the damaged
 * file is set aside and the backup takes its place. Writing puts the changed keys and a new
 * checksum into one transaction. A backup is made after loading and after the last write, and
 * making it closes the database, which the next write opens again.
 */
#include "platform/storage/save_file.h"

#include <algorithm>
#include <random>
#include <utility>

#include "engine/log.h"
#include "platform/storage/log_check.h"

namespace platform {
namespace {

using engine::KeyValueStore;

constexpr double kRetryInterval = 5;  // seconds
constexpr const char* kChecksumSection = "checksum";
constexpr const char* kDevice = "device";
constexpr const char* kDeviceMachine = "deviceMachine";
constexpr const char* kFormerDevice = "formerDevice";

bool IsFresh(const fs::path& file) {
    // An empty file counts as none, since the database's constructor creates it before SQLite
    // writes anything.
    return !fs::exists(file) || fs::is_empty(file);
}

// Where SQLite keeps the file's write-ahead log.
fs::path LogOf(const fs::path& file) {
    return file.string() + "-wal";
}

}  // namespace

SaveFile::SaveFile(const fs::path& folder) : file_(folder / kName), backup_(file_.string() + ".backup") {
    try {
        Load();
    } catch (const DatabaseError& error) {
        // A full disk or missing rights say nothing against the save, so it is not set aside and
        // the caller gets the error.
        if (!error.damaged) throw;
        Recover(error.what());
    }
    BackUp();
}

SaveFile::~SaveFile() {
    // After a failed write the earlier backup stays as it is.
    if (Write(true)) BackUp();
}

void SaveFile::Open() {
    database_.emplace(file_);
    // Exclusive, so that the log needs no shared-memory file, which a full disk would refuse.
    database_->Run("PRAGMA locking_mode = EXCLUSIVE");
}

void SaveFile::Load() {
    // Recover loads a second time, and nothing from the damaged file may remain.
    for (const auto& [name, store] : AllSections()) *store = {};
    // If only the backup exists, loading goes on with an empty database, fails for want of the
    // table, and so reaches Recover, which brings the backup in.
    if (IsFresh(file_) && !fs::exists(backup_)) return;
    // Found before SQLite opens the file, since it would drop a damaged log's frames and then fold away the rest.
    const fs::path log = LogOf(file_);
    if (const auto damage = FindLogDamage(log)) throw DatabaseError(log.string() + ": " + *damage, true);
    Open();
    if (database_->Run("PRAGMA quick_check") != std::vector<Database::Row>{{"ok"}})
        database_->ReportDamage("its pages are damaged");
    // The very first commit may have been cut short.
    if (database_->Run("SELECT 1 FROM sqlite_master").empty() && !fs::exists(backup_)) return;

    std::optional<KeyValueStore::Value> checksum;
    // The columns have no declared type, so the cast makes sure that the key arrives as the string
    // expected below.
    for (const Database::Row& row : database_->Run("SELECT section, CAST(key AS TEXT), value FROM entries")) {
        if (row[0] == KeyValueStore::Value(kChecksumSection)) checksum = row[2];
        for (const auto& [name, store] : AllSections()) {
            if (row[0] == KeyValueStore::Value(name)) store->Set(std::get<std::string>(row[1]), row[2]);
        }
    }
    // A checksum row that is absent leaves the optional empty, which is unequal too and counts as
    // damage.
    if (checksum != KeyValueStore::Value(Checksum())) database_->ReportDamage("its checksum is wrong");
    // What came from the file must not count as changed, or the next write would store it all
    // again.
    for (const auto& [name, store] : AllSections()) store->MarkSaved();
}

// Calls itself at most once more, because the backup is moved and not copied. If the backup is
// damaged too, the save becomes .damaged-1, the backup .damaged-2, and the second Load finds
// neither file and starts empty.
void SaveFile::Recover(const std::string& damage) {
    const fs::path kept = NameForDamaged(file_), log = LogOf(file_);
    // Closed first, without folding the log into the file, so that both are kept as they were found.
    if (database_) database_->KeepLogOnClose();
    database_.reset();
    // An empty log, which SQLite makes on opening the file, holds nothing worth keeping.
    if (fs::exists(log) && fs::is_empty(log)) fs::remove(log);
    const bool hasLog = fs::exists(log);
    if (fs::exists(file_)) fs::rename(file_, kept);
    // Renamed to match the kept file, so that SQLite still pairs the two. Left in place, it would
    // be taken for the log of the backup that moves in.
    if (hasLog) fs::rename(log, LogOf(kept));
    const bool hasBackup = fs::exists(backup_);
    engine::LogError(
        "{}. It is kept as {}{}, and {}.", damage, kept.string(), hasLog ? " with its log" : "",
        hasBackup ? "the last good copy takes its place" : "there is no good copy, so the game starts anew");
    if (hasBackup) fs::rename(backup_, file_);
    try {
        Load();
    } catch (const DatabaseError& error) {
        // Without a backup there is nothing further to fall back on.
        if (!error.damaged || !hasBackup) throw;
        Recover(error.what());
    }
}

// FNV-1a, which is the same on every machine.
int SaveFile::Checksum() {
    // The order of sections and keys is part of the sum, so it has to be the same when writing and
    // when loading.
    uint32_t hash = 2166136261U;
    for (const auto& [name, store] : AllSections()) {
        for (const auto& [key, value] : store->All()) {
            // The opening quote tells the types apart: the text 5 is summed as "5 and the number 5
            // as a bare 5.
            const auto* text = std::get_if<std::string>(&value);
            for (const char c :
                 fmt::format("{}/{}={};", name, key, text ? '"' + *text : std::to_string(std::get<int>(value)))) {
                hash = (hash ^ uint8_t(c)) * 16777619U;
            }
        }
    }
    // Wraps into the signed range, as the store's values are int or string.
    return int(hash);
}

void SaveFile::Commit(double now) {
    // A failure at 12 seconds puts the next try at 17; until then calls return at once.
    if (now >= nextTry_ && !Write(false)) nextTry_ = now + kRetryInterval;
}

void SaveFile::CommitAndSync() {
    // Ignores the retry interval, and unlike Commit syncs the log when committing.
    Write(true);
}

void SaveFile::Abandon() {
    // Marks changes as saved without writing them, so the destructor's Write finds nothing to
    // store.
    for (const auto& [name, store] : AllSections()) store->MarkSaved();
}

bool SaveFile::Write(bool sync) {
    const Sections sections = AllSections();
    // With nothing changed this succeeds without opening the database.
    if (std::ranges::all_of(sections, [](const auto& section) { return section.second->Changed().empty(); }))
        return true;
    try {
        if (!database_) Open();
        Database& db = *database_;
        // This and the next setting come before BEGIN, since SQLite does not change them inside a
        // transaction.
        db.Run("PRAGMA journal_mode = WAL");
        // With a write-ahead log, NORMAL does not sync at each commit: a power cut may lose the
        // latest commits but leaves the file consistent. FULL syncs the log each time.
        db.Run(sync ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL");
        db.Run("BEGIN");
        // Part of the transaction, so the table never exists without its checksum.
        db.Run("CREATE TABLE IF NOT EXISTS entries (section, key, value, PRIMARY KEY (section, key)) WITHOUT ROWID");
        constexpr const char* kPut = "REPLACE INTO entries VALUES (?, ?, ?)";
        for (const auto& [name, store] : sections) {
            for (const std::string& key : store->Changed()) {
                // Removed keys are listed as changed too; one that the store no longer has is
                // deleted from the table.
                if (store->Has(key)) {
                    db.Run(kPut, {name, key, store->All().at(key)});
                } else {
                    db.Run("DELETE FROM entries WHERE section = ? AND key = ?", {name, key});
                }
            }
        }
        // Covers all sections, not just the changed keys, and commits together with them, so that
        // file and sum agree after a crash.
        db.Run(kPut, {kChecksumSection, "", Checksum()});
        db.Run("COMMIT");
    } catch (const DatabaseError& error) {
        // Lets the next try begin a new transaction. The keys are still marked as changed, so that
        // try repeats them all. There is no database here if opening it failed.
        if (database_) database_->RollBack();
        // Only the first failure in a row is logged.
        if (!std::exchange(failing_, true)) engine::LogError("Cannot save, and will try again: {}", error.what());
        return false;
    }
    if (std::exchange(failing_, false)) engine::Log("Saving works again");
    // Only after COMMIT, or a failed write would lose track of its changes.
    for (const auto& [name, store] : sections) store->MarkSaved();
    return true;
}

void SaveFile::BackUp() {
    try {
        // Nothing was opened or nothing was ever stored, so there is no state worth copying.
        if (!database_ || database_->Run("SELECT 1 FROM sqlite_master").empty()) return;
        // With the log folded in, the file alone is the whole state.
        database_->Run("PRAGMA wal_checkpoint(TRUNCATE)");
        database_.reset();
        const auto bytes = ReadFile(file_);
        // An unchanged copy is not rewritten, and the old backup stays in place until the new one
        // is complete.
        if (bytes && bytes != ReadFile(backup_)) ReplaceFile(backup_, *bytes);
    } catch (const std::exception& error) {
        engine::LogWarning("No backup was made: {}", error.what());
    }
}

std::string SaveFile::Id(const std::string& purpose) {
    if (ids_.GetString(purpose).empty()) {
        std::random_device entropy;
        // Four numbers of eight hex digits make 32, the form that CloudFolder expects in file
        // names.
        ids_.Set(purpose, fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy()));
    }
    return ids_.GetString(purpose);
}

SaveFile::Device SaveFile::DeviceId(const std::string& machine) {
    // An id from before machines were noted stays, or what its folder has merged would count twice.
    const std::string maker = ids_.GetString(kDeviceMachine);
    if (!maker.empty() && maker != machine) {
        // A data folder carried to another machine gets a new id, and the old one is kept as the
        // former. Otherwise both machines would write the same cloud file. Deleting the id makes
        // the Id call below draw a fresh one.
        ids_.Set(kFormerDevice, Id(kDevice));
        ids_.Delete(kDevice);
    }
    ids_.Set(kDeviceMachine, machine);
    return {Id(kDevice), ids_.GetString(kFormerDevice)};
}

}  // namespace platform
