#pragma once

#include "engine/engine.h"

// A window that holds `Player::pause` while it is open, and lets go of it even if its scene ends first.
class ModalWindow : public Component {
public:
    ModalWindow() = default;
    ModalWindow(const ModalWindow&) = delete;
    ~ModalWindow() override;

protected:
    void Open();
    void Dismiss();

    // Dismiss, with the button sound.
    void DismissByButton();
    void ReleasePause();

    // Darkens the node's own image from clear to 60 % black over a second.
    void Dim();

private:
    bool holdsPause_ = false;
};

// Grows a window from 80 % while it fades in, over 0.2 s, and back again.
class PopIn {
public:
    void Open(Node& window);
    void Close() { close = true; }

    // Call it every frame. True in the frame in which it hides the window.
    bool Update(Node& window);

private:
    void Apply(Node& window) const;

    float t = 0;
    bool close = false;
};
