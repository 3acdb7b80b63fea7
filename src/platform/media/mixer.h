#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

#include "engine/host.h"
#include "platform/storage/file_io.h"

namespace platform {

// Streams Ogg Vorbis clips (44.1 kHz, stereo) to the sound device. It mixes them itself because a cross-fade needs
// two streams of music at once. Without a device it keeps track of what would be playing.
class Mixer : public engine::Audio {
public:
    Mixer(fs::path assets, bool openDevice);
    Mixer(const Mixer&) = delete;
    ~Mixer() override;

    void Play(const std::string& clip, bool loop, float volume) override;
    void Stop(const std::string& clip) override;
    void SetVolume(const std::string& clip, float volume) override;
    bool IsPlaying(const std::string& clip) const override;
    void MuteLoops(bool muted) override;

    // While paused the device's thread rests.
    void Pause(bool paused) const;

    // Fills the buffer with the next stretch of sound; the device's thread calls it.
    void Mix(uint8_t* output, int bytes);

private:
    struct Voice;

    fs::path assets_;
    uint32_t device_ = 0;
    mutable std::mutex mutex_;  // guards what follows
    std::map<std::string, std::unique_ptr<Voice>> playing_;
    bool loopsMuted_ = false;
};

}  // namespace platform
