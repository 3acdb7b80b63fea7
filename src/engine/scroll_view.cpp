#include "engine/scroll_view.h"

#include "engine/world.h"

namespace engine {
namespace {

constexpr float kFriction = 4.5F;        // a glide loses its speed at this rate a second
constexpr float kWheelDistance = 150;    // units that one notch glides
constexpr float kSpeedSmoothing = 0.4F;  // the weight of the latest frame in a drag's speed

}  // namespace

void ScrollView::Grab() {
    held_ = true;
    velocity_ = 0;
}

void ScrollView::Drag(Vec2 pixels) {
    const float units = Along(pixels) / Along(GetNode().WorldTransform().scale);
    dragged_ += units;
    Move(units);
}

void ScrollView::Wheel(float notches) {
    velocity_ += (axis == Axis::kHorizontal ? -notches : notches) * kWheelDistance * kFriction;
}

void ScrollView::Update() {
    const float dragged = std::exchange(dragged_, 0);
    if (held_) {
        if (FrameTime() > 0) velocity_ = std::lerp(velocity_, dragged / FrameTime(), kSpeedSmoothing);
        return;
    }
    Move(velocity_ * FrameTime());
    velocity_ = std::abs(velocity_) < 5 ? 0 : velocity_ * std::exp(-kFriction * FrameTime());
}

void ScrollView::Move(float units) {
    const Rect view = GetNode().LocalRect(), bounds = content->LocalTransform().Bounds(content->LocalRect());
    const float least = Along(view.max - bounds.max), most = Along(view.min - bounds.min);
    // Content shorter than the view stays in the middle of a row, or at the top of a column.
    const float resting = axis == Axis::kHorizontal ? (least + most) / 2 : least;
    const float step = least > most ? resting : std::clamp(units, least, most);
    if (step != units) velocity_ = 0;
    (axis == Axis::kHorizontal ? content->position.x : content->position.y) += step;
}

}  // namespace engine
