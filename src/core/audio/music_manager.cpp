/*
 * Cross-fades between the audio sources below a node and keeps them in step with the player's
 * music switch and with the game going to the background. PlayMusic picks a track and runs one
 * fade routine per source that has to change, while StopAll and RestartCurrent cut in without a
 * fade. They all work on the list of sources that Awake collects and on the index of the chosen
 * track.
 */
#include "core/audio/music_manager.h"

#include "core/player/player.h"

namespace {

// Fades move one unit of volume a second.
constexpr float kFullLevel = 0.7F;

}  // namespace

void MusicManager::Awake() {
    if (!KeepFirst(manager)) return;
    for (AudioSource* source : GetNode().All<AudioSource>()) _audioSources.emplace_back(source);
}

void MusicManager::Play(const std::string& track) {
    if (manager) manager->PlayMusic(track);
}

void MusicManager::PlayMusic(const std::string& transformName) {
    for (int index = 0; index < std::ssize(_audioSources); ++index) {
        AudioSource& chosen = *_audioSources[size_t(index)];
        if (index == playingTrackIndex || chosen.GetNode().name != transformName) continue;
        // A fade-out still under way would stop the chosen track just after it has begun.
        StopRoutines();
        for (const auto& source : _audioSources) {
            if (source->IsPlaying() && source.Get() != &chosen) StartRoutine(FadeOut(*source));
        }
        // Set even with music off, so that RestartCurrent knows which track to play once the
        // switch is turned on.
        playingTrackIndex = index;
        if (Player::player->music) StartRoutine(FadeIn(chosen));
        return;
    }
}

Routine MusicManager::FadeIn(AudioSource& source) {
    source.SetVolume(0);
    source.Play();
    while (source.Volume() < kFullLevel) {
        source.SetVolume(std::min(source.Volume() + kFixedStep, kFullLevel));
        co_await FixedStep{};
    }
}

Routine MusicManager::FadeOut(AudioSource& source) {
    while (source.Volume() > 0) {
        source.SetVolume(source.Volume() - kFixedStep);
        co_await FixedStep{};
    }
    source.Stop();
}

void MusicManager::Update() {
    const bool on = Player::player->music;
    const bool switched = std::exchange(musicState, on) != on;
    // The first update only records the switch, so music that is on from the start does not cause
    // a restart here.
    if (!std::exchange(musicInit, true) || !switched) return;
    if (on) {
        RestartCurrent();
    } else {
        StopAll();
    }
}

void MusicManager::OnBackground(bool away) {
    if (away) {
        StopAll();
    } else if (Player::player->music) {
        RestartCurrent();
    }
}

void MusicManager::StopAll() {
    // A fade-out left running would later stop a track that RestartCurrent has started again.
    StopRoutines();
    for (const auto& source : _audioSources) source->Stop();
}

void MusicManager::RestartCurrent() {
    if (playingTrackIndex < 0) return;
    AudioSource& track = *_audioSources[size_t(playingTrackIndex)];
    // Its last fade may have left it silent.
    track.SetVolume(kFullLevel);
    track.Play();
}
