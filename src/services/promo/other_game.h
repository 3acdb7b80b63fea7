#pragma once

#include <array>

#include "core/ui/modal_window.h"

// A pop-up for one of our two other games, offered after every third level from the sixth on, three times at most.
class OtherGame : public ModalWindow {
public:
    enum Game { kDuskmere, kTessara };

    static inline Handle<OtherGame> wnd;
    static void Build();

    // `evClose` runs once: when the pop-up closes, or at once when it stays away.
    void Show(const Action& evClose);
    static void OpenGame(int gameID);
    void OK() { DismissByButton(); }

    void Awake() override { KeepFirst(wnd); }
    void Start() override { SetShown(false); }

private:
    Handle<Button> close, play;
    std::array<Handle<Button>, 2> posters;  // by game
};
