#pragma once

#include <string>

#include "engine/engine.h"

// Plays the effects below its node, by the node's name.
class AudioManager : public Component {
public:
    static inline Handle<AudioManager> manager;

    // Plays it if the player has sounds on.
    static void Sfx(const std::string& sfx);
    void Play(const std::string& transformName) const;

    void Awake() override { KeepFirst(manager); }
};

// Makes a button play "btn" and then run the action.
void OnPress(Button& button, Action action);
