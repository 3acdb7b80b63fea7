#pragma once

#include "core/ui/modal_window.h"

// Offers to go on, to open the options, or to quit to the older chooser.
class Pause : public ModalWindow {
public:
    static inline Handle<Pause> wnd;
    static void Build();

    void Show();
    void OK();
    void Quit();

    void Start() override;
    void Update() override { popIn_.Update(GetNode()); }

private:
    PopIn popIn_;
};
