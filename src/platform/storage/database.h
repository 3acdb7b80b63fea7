#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/preferences.h"
#include "platform/storage/file_io.h"

struct sqlite3;

namespace platform {

struct DatabaseError : std::runtime_error {
    DatabaseError(const std::string& message, bool isDamage) : std::runtime_error(message), damaged(isDamage) {}

    bool damaged;  // the file's content is at fault, not the disk or its rights
};

// As much of SQLite as the save file needs. Every failure throws a DatabaseError that names the file.
class Database {
public:
    using Row = std::vector<engine::KeyValueStore::Value>;

    explicit Database(fs::path file);

    std::vector<Row> Run(const char* sql, const Row& parameters = {});
    void RollBack() noexcept;

    // Closing then leaves the log as it is, instead of folding it into the file.
    void KeepLogOnClose() noexcept;
    [[noreturn]] void ReportDamage(const std::string& what) const;

private:
    void Check(int result) const;

    fs::path file_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace platform
