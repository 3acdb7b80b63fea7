/*
 * Turns queued input events into clicks, scrolling and typing on the controls under the pointer.
 * Dispatch clears what belongs to one frame, then hands events to Deliver and stops after a
 * release, leaving the rest queued. Press records the controls it hit, Move decides whether the
 * press has become a drag, and Release clicks only if it has not. Controls are held through
 * handles, so one destroyed midway reads as empty.
 */
#include "engine/input.h"

#include "engine/controls.h"
#include "engine/scroll_view.h"
#include "engine/strings.h"
#include "engine/world.h"

namespace engine {
namespace {

// A press that wanders further than this share of the screen's height is a drag.
constexpr float kTapSlop = 0.02F;

template <class T>
T* ControlAt(Vec2 point) {
    const Node* node = World::Current().NodeAt(point);
    return node ? node->Enclosing<T>() : nullptr;
}

}  // namespace

void Input::Dispatch() {
    wentDown_ = back_ = false;
    letters_.clear();
    if (focused_ && !focused_->IsShown()) Focus(nullptr);
    while (!queue_.empty()) {
        // Taken out of the queue first, so a handler that queues more events cannot invalidate the
        // one being delivered.
        const InputEvent event = std::move(queue_.front());
        queue_.erase(queue_.begin());
        Deliver(event);
        if (event.type == InputEvent::Type::kRelease) break;
    }
}

void Input::Deliver(const InputEvent& event) {
    using enum InputEvent::Type;
    switch (event.type) {
        case kPress:
            pointer_ = event.point;
            Press();
            break;
        case kMove:
            Move(event.point);
            break;
        case kRelease:
            Move(event.point);
            Release();
            break;
        case kWheel:
            if (auto* view = ControlAt<ScrollView>(event.point)) view->Wheel(event.notches);
            break;
        case kText:
            if (focused_) focused_->Type(event.text);
            break;
        case kBackspace:
            if (focused_) focused_->Backspace();
            break;
        case kEnter:
            Focus(nullptr);
            break;
        case kBack:
            Focus(nullptr);
            if (backButton_ && backButton_->IsShown()) {
                backButton_->onClick();
            } else {
                back_ = true;
            }
            break;
        case kLetter:
            if (!focused_) letters_ += event.text;
            break;
    }
}

void Input::Press() {
    CancelPress();
    wentDown_ = held_ = true;
    pressPoint_ = pointer_;
    Focus(ControlAt<TextField>(pointer_));
    scrolling_ = ControlAt<ScrollView>(pointer_);
    if (scrolling_) scrolling_->Grab();
    pressed_ = ControlAt<Button>(pointer_);
    if (pressed_) pressed_->ShowPressed(true);
}

void Input::Move(Vec2 point) {
    Vec2 from = std::exchange(pointer_, point);
    if (!held_) return;
    // At a screen height of 1000 the limit is 20. Once set, dragging_ lasts until the press ends,
    // so moving back does not make it a tap again.
    if (!dragging_ && (point - pressPoint_).Length() > kTapSlop * Screen().y) {
        dragging_ = true;
        // The first drag step counts from the press point, so the view catches up with the
        // distance moved within the slop.
        from = pressPoint_;
        if (pressed_) pressed_->ShowPressed(false);
    }
    if (dragging_ && scrolling_) scrolling_->Drag(point - from);
}

void Input::Release() {
    // Chosen before CancelPress empties pressed_, and clicked after it, so onClick runs with no
    // press in progress.
    Button* tapped = !dragging_ && pressed_.Get() == ControlAt<Button>(pointer_) ? pressed_.Get() : nullptr;
    CancelPress();
    if (tapped) tapped->onClick();
}

void Input::CancelPress() {
    if (pressed_) pressed_->ShowPressed(false);
    if (scrolling_) scrolling_->Release();
    pressed_ = {};
    scrolling_ = {};
    held_ = dragging_ = false;
}

void Input::RouteBackTo(Button& button) {
    backButton_ = button;
}

void Input::Focus(TextField* field) {
    // focused_ changes before onEndEdit runs, so a handler that asks for the focus sees the new
    // state. Focusing the same field again ends no edit.
    const Handle<TextField> previous = std::exchange(focused_, field);
    if (previous && previous.Get() != field) previous->onEndEdit(previous->Value());
}

}  // namespace engine
