/*
 * Forwards sound requests to the Audio service by clip name, and advances a video's clock in
 * Update so that VideoImage can draw the frame for that time.
 */
#include "engine/media.h"

#include "engine/world.h"

namespace engine {

void AudioSource::Play() const {
    Use<Audio>().Play(clip_, loop_, volume_);
}

void AudioSource::Stop() const {
    Use<Audio>().Stop(clip_);
}

bool AudioSource::IsPlaying() const {
    return Use<Audio>().IsPlaying(clip_);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.F, 1.F);
    Use<Audio>().SetVolume(clip_, volume_);
}

void VideoPlayer::Prepare() {
    stream_ = Use<VideoDecoder>().Open(clip_);
    time_ = 0;
    playing_ = false;
}

void VideoPlayer::Update() {
    if (!playing_) return;
    time_ = std::min(time_ + FrameTime(), Length());
    if (time_ < Length()) return;
    playing_ = false;
    if (loop) {
        // Prepare reopens the clip, since a stream's time cannot go back, and clears playing_, so
        // Play must come after it.
        Prepare();
        Play();
    }
}

void VideoImage::Draw(const DrawContext& context) {
    const VideoFrame* frame = source ? source->Frame() : nullptr;
    if (Quad* quad = frame ? context.Add(GetNode().LocalRect(), kWhite) : nullptr) quad->video = frame;
}

}  // namespace engine
