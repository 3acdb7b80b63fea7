/*
 * Lets a node play sound and show video. A VideoPlayer must be prepared before Play has any
 * effect; Update then moves its time on, and Frame decodes the picture for that time. A VideoImage
 * refers to a player, which may sit on another node, and draws its current frame.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/host.h"
#include "engine/node.h"

namespace engine {

class AudioSource : public Component {
public:
    explicit AudioSource(std::string clip, bool loop = false) : clip_(std::move(clip)), loop_(loop) {}

    void Play() const;  // from the beginning
    void Stop() const;
    bool IsPlaying() const;
    float Volume() const { return volume_; }
    void SetVolume(float volume);

private:
    // Names the voice too: sources with the same clip share it.
    std::string clip_;
    bool loop_;
    float volume_ = 1;
};

class VideoPlayer : public Component {
public:
    explicit VideoPlayer(std::string clip) : clip_(std::move(clip)) {}

    bool loop = false;

    // Opens the clip at its beginning.
    void Prepare();
    bool IsPrepared() const { return stream_ != nullptr; }
    void Play() { playing_ = IsPrepared(); }
    bool IsPlaying() const { return playing_; }
    float Time() const { return time_; }
    float Length() const { return stream_ ? stream_->Length() : 0; }

    // Decodes only when asked. Null until it is prepared.
    const VideoFrame* Frame() const { return stream_ ? &stream_->FrameAt(time_) : nullptr; }

    void Update() override;

private:
    std::string clip_;
    std::unique_ptr<VideoStream> stream_;
    float time_ = 0;
    bool playing_ = false;
};

// Shows what a video player plays.
class VideoImage : public Component {
public:
    // Once the player is gone this reads as empty and nothing is drawn.
    Handle<VideoPlayer> source;

    void Draw(const DrawContext& context) override;
};

}  // namespace engine
