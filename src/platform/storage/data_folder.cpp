/*
 * Claims the data folder for one running game and finds the folders that the game reads and
 * writes. The constructor makes the folder, tests that it is writable and takes a lock, which is
 * held until the destructor closes its descriptor.
 */
#include "platform/storage/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/log.h"

namespace platform {

DataFolder::DataFolder(const fs::path& data, fs::path assets) : data_(fs::absolute(data)), assets_(std::move(assets)) {
    std::error_code error;
    // True only if a folder was made, so the rights of an existing one are left alone.
    if (fs::create_directories(data_, error)) fs::permissions(data_, fs::perms::owner_all, error);
    if (!error && access(data_.c_str(), W_OK) == 0)
        lock_ = open((data_ / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock_ < 0) {
        // If the folder was made without error, errno still holds the reason from access or open.
        throw std::system_error(error ? error.value() : errno, std::generic_category(),
                                "cannot write to the data folder " + data_.string());
    }
    // Does not wait. The kernel drops the lock when the process ends, so a lock file left by a
    // crash blocks nobody.
    if (flock(lock_, LOCK_EX | LOCK_NB) != 0) {
        // A constructor that throws gets no destructor call, so the descriptor is closed here.
        close(lock_);
        throw std::runtime_error("another copy of the game is using the data folder " + data_.string());
    }
}

DataFolder::~DataFolder() {
    close(lock_);
}

fs::path DataFolder::DefaultLocation() {
    // A relative path is passed over, as the XDG rules ask.
    if (const char* base = std::getenv("XDG_DATA_HOME"); base && base[0] == '/') return fs::path(base) / "emberquay";
    if (const char* home = std::getenv("HOME")) return fs::path(home) / ".local/share/emberquay";
    throw std::runtime_error("there is no home folder; name a data folder with --data");
}

fs::path DataFolder::FindAssets() {
    // Strips the program's name and its folder: /opt/game/bin/app gives /opt/game.
    const fs::path above = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    const fs::path installed = above / "share/emberquay/assets";
    return fs::exists(installed) ? installed : above / "assets";
}

std::string DataFolder::ReadAsset(const std::string& name) const {
    auto bytes = ReadFile(assets_ / name);
    if (!bytes) throw std::runtime_error("the asset " + (assets_ / name).string() + " is missing");
    return std::move(*bytes);
}

void DataFolder::SetAside(const std::string& name) {
    std::error_code error;
    fs::rename(data_ / name, NameForDamaged(data_ / name), error);
    if (error) engine::LogError("Cannot set {} aside: {}", name, error.message());
}

}  // namespace platform
