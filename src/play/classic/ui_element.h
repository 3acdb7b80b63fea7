#pragma once

#include "engine/engine.h"

namespace HO {

// The base of the older play screens.
class UIElement : public Component {
public:
    Action waitCallback;

    // Runs `waitCallback` a moment from now.
    void DoCallback() { StartRoutine(waitThenCallback(0.01F, waitCallback)); }

    // A node's box in screen pixels, with y measured from the top.
    static Rect ScreenRect(const Node& node);
    static bool CanSnap();

    // Moves the panel's "viewport/content" towards a whole number of steps of `dy`, and returns that number.
    int Snap(const Node& panel, float dy, bool horizontal, bool disableScale) const;
};

struct UIWindow {
    std::string name;
    Handle<Node> window;
};

// A pause window that was never given a face.
class Pause : public UIElement {
public:
    static inline Handle<Pause> wnd;

    void Show() const {}
    void Start() override {
        wnd = *this;
        SetShown(false);
    }
};

}  // namespace HO
