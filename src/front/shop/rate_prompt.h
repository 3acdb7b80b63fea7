#pragma once

#include "engine/engine.h"

// Asks the player to rate the game; yes opens its page in the store.
class RatePrompt : public Component {
public:
    static inline Handle<RatePrompt> wnd;

    static void Ask();

    // Asks once a run, after two levels have been started.
    static void AskAfterLevel();

    void Awake() override { KeepFirst(wnd); }
};
