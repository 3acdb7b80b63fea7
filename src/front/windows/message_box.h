#pragma once

#include <string>

#include "core/ui/modal_window.h"

// The scene's one message window. Texts are looked up as keys; one that is no key shows as it is. A second message
// replaces the first.
class MessageBox : public ModalWindow {
public:
    static inline Handle<MessageBox> wnd;
    static void Build();
    static bool IsOpen() { return wnd && wnd->IsShown(); }

    // Panels above the message. Whoever shows one hides it again.
    Handle<Node> cup, newLevel, tournament, tournamentBonus;
    Handle<Text> points, coins, tournamentCoins;

    // Each button closes the window and then runs its action, which may therefore show another message.
    void Show(const std::string& text, bool showCancel = false, Action okAction = nullptr,
              Action cancelAction = nullptr);

    // With the keys of its own button labels. OK runs the action and then closes; cancel only closes.
    void Show(const std::string& ttext, Action action, const std::string& tok, const std::string& tcancel,
              bool showCancel);

    void OK() { DismissByButton(); }

    void Awake() override { wnd = *this; }
    void Start() override;

private:
    void Present(const std::string& text, const std::string& okKey, const std::string& cancelKey, bool showCancel);
    void FitToPanels() const;  // in the layout

    Handle<Node> panel;
    Handle<Button> ok, cancel;
    Handle<Text> okText, cancelText, message;
    Vec2 okDefaultPosition, okCenterPosition;
};
