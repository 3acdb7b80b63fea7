#pragma once

#include "play/picture/misclicks.h"
#include "play/picture/object_list.h"
#include "play/picture/scene_menu.h"
#include "play/picture/side_panel.h"

namespace HO {

// The overlay around a picture. It lives for one round.
class HOInterface : public Component {
public:
    static constexpr int kHintPrice = 10, kZoomPrice = 20;

    static inline Handle<HOInterface> gui;
    static void Build();

    static bool IsVisibleWrongWindow() { return gui && gui->misclicks_.IsLocked(); }

    void AddWrong();
    void AddBonus(Vec2 pos, int amount);
    void HintFnc();

    void Start() override;
    void Update() override;
    void OnBackground(bool away) override;

private:
    void HintNowFnc();
    void PulseHint(bool danger);
    void ToggleZoom() const;
    void ShowZoomDirection() const;
    void CheckTimeAway();
    void ColourRoundLabels() const;
    void FitToScreen() const;  // in the layout

    ObjectList list_;
    Misclicks misclicks_;
    SceneMenu menu_;
    SidePanel sidePanel_;
    Handle<Node> gameBotFrame, gameBotContent, frame, hint, hintbg, bonus, priceTag;
    Handle<Image> zoomIcon;
    Sprite zoomInLook, zoomOutLook;  // what a press on the zoom button does
    float blinkHint = 0;             // the hint button pulses while this is above 0, and rests while it runs below
    float checkPause = 0;            // seconds until the time away is checked
};

}  // namespace HO
