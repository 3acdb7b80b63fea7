#pragma once

#include "core/ui/modal_window.h"
#include "play/classic/ui_element.h"

namespace HO {

// The choice between relaxed and timed play.
class Difficulty : public UIElement {
public:
    enum Mode { kRelaxed = 1, kTimed = 2 };

    static inline Handle<Difficulty> wnd;
    static void Build();

    // `ok` receives the mode once the window has closed.
    void Show(std::function<void(int)> ok, int defaultMode);
    void OK();

    void Start() override;
    void Update() override;

private:
    Handle<Toggle> timed, relaxed;
    Handle<Button> bok;
    std::function<void(int)> fnc;
    PopIn popIn_;
};

}  // namespace HO
