/*
 * Reads whole files and replaces them so that a crash leaves either the old content or the new. A
 * replacement goes to a draft, is synced, and is then renamed over the target; the folder is
 * synced last.
 */
#include "platform/storage/file_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <system_error>

namespace platform {
namespace {

constexpr uintmax_t kLargestFile = 16 << 20;

// Writes the bytes, syncs and closes. False, with errno set, on any failure.
bool WriteAndClose(int descriptor, std::string_view bytes) {
    // Takes the result of open directly, so a failed open arrives here with its errno intact.
    if (descriptor < 0) return false;
    ssize_t written = 0;
    // One write may take only part of the bytes, so it goes on with the rest.
    while (!bytes.empty() && (written = write(descriptor, bytes.data(), bytes.size())) > 0)
        bytes.remove_prefix(size_t(written));
    const bool synced = bytes.empty() && fsync(descriptor) == 0;
    // Closes first, so the descriptor is released even if writing failed.
    return close(descriptor) == 0 && synced;
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
    std::error_code error;
    const uintmax_t size = fs::file_size(path, error);
    if (error == std::errc::no_such_file_or_directory) return std::nullopt;
    // An error or a size above 16 MiB leaves the string empty, and the size comparison below then
    // fails. An empty file has 0 on both sides and passes.
    std::string bytes(error || size > kLargestFile ? 0 : size, '\0');
    if (bytes.size() != size || !std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        throw std::runtime_error("cannot read " + path.string());
    }
    return bytes;
}

void ReplaceFile(const fs::path& path, const std::string& bytes) {
    // Beside the target, since a rename cannot cross file systems.
    const std::string draft = path.string() + ".new";
    if (!WriteAndClose(open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600), bytes) ||
        rename(draft.c_str(), path.c_str()) != 0) {
        // Saved before unlink can overwrite it.
        const int reason = errno;
        unlink(draft.c_str());
        throw std::system_error(reason, std::generic_category(), "cannot write " + path.string());
    }
    // The new name is part of the folder.
    WriteAndClose(open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), "");
}

fs::path NameForDamaged(const fs::path& path) {
    // Counts up past earlier damaged files: .damaged-1, then .damaged-2. The name is not reserved.
    for (int number = 1;; ++number) {
        fs::path name = path.string() + ".damaged-" + std::to_string(number);
        if (!fs::exists(name)) return name;
    }
}

}  // namespace platform
