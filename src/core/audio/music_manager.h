#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

// Plays one of the tracks below its node, by the node's name, and fades between them.
class MusicManager : public Component {
public:
    static inline Handle<MusicManager> manager;

    void PlayMusic(const std::string& transformName);

    // PlayMusic, when there is a manager.
    static void Play(const std::string& track);

    void Awake() override;
    void Update() override;
    void OnBackground(bool away) override;

private:
    static Routine FadeIn(AudioSource& source);
    static Routine FadeOut(AudioSource& source);
    void StopAll();
    void RestartCurrent();

    std::vector<Handle<AudioSource>> _audioSources;
    int playingTrackIndex = -1;
    bool musicInit = false;
    bool musicState = false;
};
