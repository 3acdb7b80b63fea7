#pragma once

#include <string>

#include "core/ui/modal_window.h"

// Asks for a line of text. It leaves `Player::pause` alone.
class NewGame : public Component {
public:
    static inline Handle<NewGame> wnd;
    static void Build();

    // With `showCancel` it has yes and no, otherwise OK alone. `ok` receives the text, which must be more than blanks.
    void Show(bool showCancel, std::function<void(const std::string&)> ok, Action cancel = nullptr);
    void Accept();
    void OK();

    void Start() override;
    void Update() override { popIn_.Update(GetNode()); }

private:
    Handle<Button> byes, bno, bok;
    Handle<TextField> input;
    std::function<void(const std::string&)> fnc;
    PopIn popIn_;
};
