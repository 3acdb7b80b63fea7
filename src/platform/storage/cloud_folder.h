#pragma once

#include "core/cloud/cloud_store.h"
#include "platform/storage/file_io.h"
#include "platform/storage/save_file.h"

namespace platform {

// Cloud save through a folder that something else keeps in step between machines. Each device writes only its own file.
class CloudFolder : public CloudLink {
public:
    // Without a folder there is no signing in.
    CloudFolder(fs::path folder, SaveFile::Device device) : folder_(std::move(folder)), device_(std::move(device)) {}

    bool SignIn() override;
    std::string FormerDevice() const override { return device_.former; }
    void Publish(const std::string& text) override;
    std::vector<Document> FetchOthers() override;
    void ShowLeaderboards() override;

private:
    fs::path folder_;
    SaveFile::Device device_;
    std::string published_;
};

}  // namespace platform
