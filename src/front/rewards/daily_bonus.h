#pragma once

#include <array>

#include "core/ui/modal_window.h"

// A calendar of twenty chests. The next one is ready a day after the last was collected.
class DailyBonus : public ModalWindow {
public:
    static constexpr int kDays = 20;
    static constexpr std::chrono::seconds timeForEachGift{86400};

    static DailyBonus& Build();

    // The map calls it every frame; it opens the window when a chest is due.
    void Show();
    void Close();
    void UpdateChest(int id) const;

    // True while no chest of this calendar has been collected.
    static bool CollectedAll();

    void Start() override;
    void Update() override;

private:
    void Init();
    void Collect(int id);

    std::array<Handle<Node>, kDays> gifts;  // each is named after its coins
    Handle<Button> close;
    bool logged = false;
};
