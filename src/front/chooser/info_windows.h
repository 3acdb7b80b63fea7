#pragma once

#include <string>

#include "core/ui/modal_window.h"

// A text and an OK button over a dimmed screen.
class InfoWindow : public ModalWindow {
public:
    void OK() { DismissByButton(); }
    void Start() override { SetShown(false); }

protected:
    void Lay(const std::string& titleKey);

    // `okAction` runs before the window closes.
    void Present(std::string shown, Action okAction);

private:
    Handle<Button> ok;
    Handle<Text> text;
};

// Shows a text as it is. It is kept across scenes.
class DidYouKnow : public InfoWindow {
public:
    static inline Handle<DidYouKnow> wnd;
    static void Build();

    void Show(std::string t) { Present(std::move(t), nullptr); }
    void Awake() override { KeepFirst(wnd); }
};

// Shows the text of a key.
class Attendance : public InfoWindow {
public:
    static inline Handle<Attendance> wnd;
    static void Build();

    void Show(const std::string& t, Action okAction = nullptr);
    void Awake() override { wnd = *this; }
};

// The three ways in which objects are listed. It leaves `Player::pause` alone.
class Help : public Component {
public:
    static inline Handle<Help> wnd;
    static void Build();

    void Show() const { SetShown(true); }
    void Start() override;

private:
    Handle<Button> ok;
};
