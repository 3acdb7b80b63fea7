#pragma once

#include <string>

#include "services/purchases/store.h"

// One offer of the bank: a coin pack with a store button, or the video, whose node bears its product id.
class BankSlot : public Component {
public:
    static BankSlot& Build(Node& parent, const std::string& productId, const std::string& art);

    const std::string& AD_PLACEMENT() const { return GetNode().name; }

    // Its part of the reveal: present but invisible, then growing in over an eighth of a second.
    void PreShow();
    void Show();
    bool Showing() const { return bg->Opacity() < 1; }

    void Start() override;

private:
    Routine ShowNow();

    Handle<Node> bg, content;
    Handle<Text> tcount, price;
    Handle<Larkspan::StoreButton> iapButton;
    Handle<Button> coinButton;
};
