/*
 * Wraps one SQLite connection and turns its result codes into exceptions. Run carries a statement
 * through preparing, binding and stepping, and returns all its rows at once. Check decides whether
 * a failure is blamed on the file's content, which tells a caller whether to recover or to try
 * again.
 */
#include "platform/storage/database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace platform {

Database::Database(fs::path file) : file_(std::move(file)), connection_(nullptr, sqlite3_close) {
    // Created here for its rights; SQLite gives its side files the same.
    if (const int created = open(file_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600); created >= 0)
        close(created);
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(file_.c_str(), &connection);
    // Owned before the check, since SQLite hands out a connection even when opening fails; it
    // carries the error message and still has to be closed.
    connection_.reset(connection);
    Check(result);
}

void Database::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_DONE) return;
    // Our statements are fixed, so a plain error means that the tables are not ours.
    const bool damaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    throw DatabaseError(file_.string() + ": " + sqlite3_errmsg(connection_.get()), damaged);
}

void Database::ReportDamage(const std::string& what) const {
    throw DatabaseError(file_.string() + ": " + what, true);
}

std::vector<Database::Row> Database::Run(const char* sql, const Row& parameters) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(connection_.get(), sql, -1, &prepared, nullptr));
    // Finalizes the statement also when a later Check throws.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);
    // SQLite counts parameters from 1.
    for (int index = 1; const auto& parameter : parameters) {
        const auto* text = std::get_if<std::string>(&parameter);
        // SQLITE_STATIC makes no copy, so the parameters must stay unchanged until the last step.
        // They do, as the caller's row outlives this call.
        Check(text ? sqlite3_bind_text(prepared, index, text->data(), int(text->size()), SQLITE_STATIC)
                   : sqlite3_bind_int(prepared, index, std::get<int>(parameter)));
        ++index;
    }
    std::vector<Row> rows;
    int result = 0;
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(prepared); ++column) {
            // Integers are read as 32-bit values; every other type is read as text, and NULL
            // becomes an empty string.
            if (sqlite3_column_type(prepared, column) == SQLITE_INTEGER) {
                row.emplace_back(sqlite3_column_int(prepared, column));
            } else {
                // The text is fetched before its length, because fetching may convert the value
                // and change its size.
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(prepared, column));
                row.emplace_back(text ? std::string(text, size_t(sqlite3_column_bytes(prepared, column))) : "");
            }
        }
    }
    // The loop also ends on an error, which would otherwise pass for the end of the rows.
    Check(result);
    return rows;
}

void Database::RollBack() noexcept {
    // The result is ignored: with no transaction open, this merely fails.
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::KeepLogOnClose() noexcept {
    sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

}  // namespace platform
