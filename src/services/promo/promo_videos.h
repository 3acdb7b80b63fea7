#pragma once

#include <array>

#include "engine/engine.h"

// A banner that plays a short video of one of our other games.
class OurGames : public Component {
public:
    static inline Handle<OurGames> instance;
    static void Build();

    // It stays away before the first level, and once its link has been followed four times.
    void Show();
    void Start() override;

private:
    enum Video { kTessara, kDuskmere };

    Routine Play();

    Handle<VideoImage> texture;
    std::array<Handle<VideoPlayer>, 2> videoPlayer;
    Handle<Button> install;
    Handle<Node> container;
    Handle<Text> text;
    size_t playerID = kDuskmere;
};

// A full-screen promotional video, kept across scenes.
class CrossPromo : public Component {
public:
    static inline Handle<CrossPromo> instance;
    static void Build();

    bool playing = false;

    // With `res` the video cannot be skipped, and closing it afterwards runs `res` with true.
    void Show(std::function<void(bool)> res = nullptr);
    void Start() override;

private:
    Routine Play(std::function<void(bool)> res);

    Handle<VideoImage> texture;
    Handle<VideoPlayer> videoPlayer;
    Handle<AudioSource> audioSource;
    Handle<Button> skip, install, close;
    Handle<Image> progress;
    bool dismissed_ = false;
};
