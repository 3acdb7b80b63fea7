/*
 * Adds one hint once a rewarded ad has finished. The buy button shows the ad under this window's
 * placement name, and the finish event leads to GiveReward, which adds the hint, saves and closes
 * the window. If no ad is ready, a message appears and this window stays open.
 */
#include "front/chooser/hint_shop.h"

#include "core/cloud/cloud_variables.h"
#include "core/ui/kit.h"
#include "front/windows/message_box.h"
#include "services/ads/advertisement.h"

using Larkspan::Advertisement;

void HintShop::Start() {
    Advertisement::Rewarded().OnFinished.Add(
        *this, [this](int /*amount*/, const std::string& placement) { GiveReward(placement); });
    wnd = *this;
    SetShown(false);
    close->onClick.Add([this] { OK(); });
    buy->onClick.Add([] {
        if (Advertisement::Rewarded().IsAvailable()) {
            Advertisement::Rewarded().Show(AD_PLACEMENT);
        } else {
            MessageBox::wnd->Show("watchadnotready");
        }
    });
}

void HintShop::Show() {
    Open();
    Dim();
}

void HintShop::GiveReward(const std::string& placement) {
    // The event names the placement it finished for; one that belongs to another screen must not
    // earn a hint here.
    if (placement != AD_PLACEMENT) return;
    CloudVariables::Hints.Add(1);
    CloudVariables::Save();
    OK();
}

void HintShop::Build() {
    using namespace ui;
    Node& root = Modal("hintShop", kWindows);
    HintShop& window = root.Add<HintShop>();
    Node& panel = Panel(root, {0, -20, 980, 560}, "hint");
    window.close = CloseButton(panel);
    Art(panel, "bulb", "icons/hint", {-300, 50, 200, 200});
    KeyLabel(panel, "freehint", {110, 50, 560, 200}, {42});
    window.buy = TextButton(panel, "buy", "watchad", {0, -160, 500, 120}, "blue");
}
