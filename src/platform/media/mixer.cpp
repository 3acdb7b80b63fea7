/*
 * Mixes the clips that play at once into one buffer for the sound device. Play opens a clip and
 * files a voice under its name; Mix, on the device's thread, then pulls samples from each voice
 * until it ends. Both sides meet in playing_ and loopsMuted_, so these are touched with mutex_
 * held.
 */
#include "platform/media/mixer.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <array>
#include <cstring>

#include "engine/log.h"

namespace platform {

struct Mixer::Voice {
    OggVorbis_File file{};
    bool loop = false;
    float volume = 0;

    // ov_clear also copes with the zeroed struct of a voice whose file did not open.
    ~Voice() { ov_clear(&file); }

    // Adds to the output. False once the clip has ended.
    bool MixInto(uint8_t* output, int bytes, bool muted) {
        std::array<char, 4096> samples{};
        bool justRewound = false;
        while (bytes > 0) {
            const long count = ov_read(&file, samples.data(), std::min(bytes, int(samples.size())),
                                       SDL_BYTEORDER == SDL_BIG_ENDIAN, 2, 1, nullptr);
            // Zero is the end of the clip and a negative count an error; both rewind a loop and
            // end any other voice. justRewound ends a loop whose file yields nothing even from its
            // start, which would otherwise spin without end.
            if (count <= 0) {
                if (!loop || std::exchange(justRewound, true) || ov_pcm_seek(&file, 0) != 0) return false;
                continue;
            }
            justRewound = false;
            // Muted samples are still decoded, so a loop moves on in silence. A volume of 0.5
            // gives level 64 of 128.
            const int level = muted ? 0 : int(volume * SDL_MIX_MAXVOLUME);
            SDL_MixAudioFormat(output, reinterpret_cast<const Uint8*>(samples.data()), AUDIO_S16SYS, Uint32(count),
                               level);
            output += count;
            bytes -= int(count);
        }
        return true;
    }
};

Mixer::Mixer(fs::path assets, bool openDevice) : assets_(std::move(assets)) {
    if (!openDevice) return;
    SDL_AudioSpec format{};
    format.freq = 44100;
    format.format = AUDIO_S16SYS;
    format.channels = 2;
    format.samples = 1024;
    format.userdata = this;
    format.callback = [](void* self, Uint8* output, int bytes) { static_cast<Mixer*>(self)->Mix(output, bytes); };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (device_ == 0) engine::Log("No sound device ({}); the game will be silent", SDL_GetError());
    // SDL opens a device paused.
    Pause(false);
}

Mixer::~Mixer() {
    // Closing waits for a running callback, which still uses the voices.
    if (device_ != 0) SDL_CloseAudioDevice(device_);
}

void Mixer::Pause(bool paused) const {
    if (device_ != 0) SDL_PauseAudioDevice(device_, paused);
}

void Mixer::Play(const std::string& clip, bool loop, float volume) {
    auto voice = std::make_unique<Voice>();
    // Opened before the lock is taken, so the device's thread does not wait for the disk.
    if (ov_fopen((assets_ / clip).c_str(), &voice->file) != 0) {
        engine::LogWarning("The asset {} is missing or damaged", (assets_ / clip).string());
        return;
    }
    voice->loop = loop;
    voice->volume = volume;
    const std::scoped_lock lock(mutex_);
    // A clip that is already playing is replaced and starts over.
    playing_[clip] = std::move(voice);
}

void Mixer::Stop(const std::string& clip) {
    const std::scoped_lock lock(mutex_);
    playing_.erase(clip);
}

void Mixer::SetVolume(const std::string& clip, float volume) {
    const std::scoped_lock lock(mutex_);
    if (const auto found = playing_.find(clip); found != playing_.end()) found->second->volume = volume;
}

bool Mixer::IsPlaying(const std::string& clip) const {
    const std::scoped_lock lock(mutex_);
    return playing_.contains(clip);
}

void Mixer::MuteLoops(bool muted) {
    const std::scoped_lock lock(mutex_);
    loopsMuted_ = muted;
}

void Mixer::Mix(uint8_t* output, int bytes) {
    // The voices only add to the buffer, so it has to start as silence.
    std::memset(output, 0, size_t(bytes));
    const std::scoped_lock lock(mutex_);
    std::erase_if(playing_, [&](const auto& entry) {
        return !entry.second->MixInto(output, bytes, loopsMuted_ && entry.second->loop);
    });
}

}  // namespace platform
