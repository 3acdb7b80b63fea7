/*
 * Converts node boxes to screen coordinates and lets scrolled content settle on whole steps. Snap
 * moves the content a little per call, so it has to be called repeatedly until the content rests.
 */
#include "play/classic/ui_element.h"

#include "core/ui/theme.h"
#include "front/windows/message_box.h"

namespace HO {

// Flipping y swaps the edges: on a screen 768 high, a box from y 100 to 200 becomes 568 to 668.
Rect UIElement::ScreenRect(const Node& node) {
    const Rect box = node.WorldBounds();
    return {{box.min.x, Screen().y - box.max.y}, {box.max.x, Screen().y - box.min.y}};
}

bool UIElement::CanSnap() {
    return !CurrentInput().PointerHeld() || MessageBox::IsOpen();
}

int UIElement::Snap(const Node& panel, float dy, bool horizontal, bool disableScale) const {
    constexpr float kSpeed = 200;
    const Node* viewport = panel.Find("viewport");
    if (!viewport) return 0;
    Node& content = viewport->Child("content");
    const float step = horizontal ? std::trunc(Screen().y * dy / ui::kReferenceSize.y)
                                  : (disableScale ? dy : Screen().x * dy / ui::kReferenceSize.x) * GetNode().scale.y;
    // The offset below is divided by the step.
    if (step == 0) return 0;

    const Vec2 origin = viewport->WorldPosition(), at = content.WorldPosition();
    const float offset = (horizontal ? at.x - origin.x : at.y - origin.y) / step;
    // Only the direction in which the content scrolls is rounded; the other is cut.
    const bool scrolled = horizontal ? offset < 0 : offset > 0;
    // Vertically, an offset of 2.7 steps goes to 3 and 2.4 to 2, while -2.7 is cut to -2.
    // Horizontally the signs are reversed: -2.7 goes to -3.
    const float beyond = std::abs(offset - std::trunc(offset)) > 0.5F && scrolled ? std::copysign(1.F, offset) : 0;
    const float steps = std::trunc(offset) + beyond;
    const Vec2 target = horizontal ? Vec2{origin.x + steps * step, at.y} : Vec2{at.x, origin.y + steps * step};
    content.SetWorldPosition(MoveTowards(at, target, kSpeed * FrameTime()));
    return int(steps);
}

}  // namespace HO
