#pragma once

#include "engine/host.h"
#include "platform/storage/file_io.h"

namespace platform {

// The player's data folder, locked for this copy of the game, and the folder of baked assets.
class DataFolder : public engine::Files {
public:
    // Throws when the folder cannot be written, or another copy of the game has it.
    DataFolder(const fs::path& data, fs::path assets);
    DataFolder(const DataFolder&) = delete;
    ~DataFolder() override;

    // Under the XDG data home.
    static fs::path DefaultLocation();

    // Where the installed or the freshly built assets lie, judging by the program's own place.
    static fs::path FindAssets();

    const fs::path& Data() const { return data_; }
    const fs::path& Assets() const { return assets_; }

    std::string ReadAsset(const std::string& name) const override;
    bool HasAsset(const std::string& name) const override { return fs::exists(assets_ / name); }
    std::optional<std::string> ReadData(const std::string& name) const override { return ReadFile(data_ / name); }
    void WriteData(const std::string& name, const std::string& text) override { ReplaceFile(data_ / name, text); }
    void SetAside(const std::string& name) override;

private:
    fs::path data_, assets_;
    int lock_ = -1;
};

}  // namespace platform
