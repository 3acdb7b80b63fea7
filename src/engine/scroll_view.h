#pragma once

#include "engine/node.h"

namespace engine {

// Moves `content` along one axis within its node, by drag and wheel, and never past the content's ends.
class ScrollView : public Component {
public:
    enum class Axis { kHorizontal, kVertical };

    Axis axis = Axis::kVertical;
    Handle<Node> content;

    void Grab();
    void Drag(Vec2 pixels);
    void Release() { held_ = false; }
    void Wheel(float notches);

    void Start() override { Move(0); }
    void Update() override;
    Hit HitTest(Vec2 /*local*/) const override { return Hit::kExact; }

private:
    float Along(Vec2 v) const { return axis == Axis::kHorizontal ? v.x : v.y; }
    void Move(float units);

    bool held_ = false;
    float dragged_ = 0;   // this frame, in units
    float velocity_ = 0;  // units a second
};

}  // namespace engine
