#pragma once

#include <optional>
#include <string>

#include "platform/storage/file_io.h"

namespace platform {

// SQLite takes the first log frame whose checksum fails for the end of the log, and drops it and all that follows
// without a word. This reads the log as SQLite will, before SQLite does, and tells that loss from what a log may
// rightly hold: nothing, a header alone, frames that never committed, or frames that an earlier pass through the
// log left behind a restart. Answers what is damaged, or nothing.
std::optional<std::string> FindLogDamage(const fs::path& log);

}  // namespace platform
