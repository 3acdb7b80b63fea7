#pragma once

#include <string>

#include "core/ui/modal_window.h"

// Offers one hint for a watched video.
class HintShop : public ModalWindow {
public:
    static constexpr const char* AD_PLACEMENT = "hint_shop";

    static inline Handle<HintShop> wnd;
    static void Build();

    void Show();
    void OK() { DismissByButton(); }

    void Start() override;

    // A message that closes above it clears the pause, so it takes it again.
    void Update() override { Open(); }

private:
    void GiveReward(const std::string& placement);

    Handle<Button> close, buy;
};
