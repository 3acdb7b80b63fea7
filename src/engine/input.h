#pragma once

#include <string>
#include <vector>

#include "engine/node.h"

namespace engine {

class Button;
class ScrollView;
class TextField;

struct InputEvent {
    enum class Type { kPress, kMove, kRelease, kWheel, kText, kBackspace, kEnter, kBack, kLetter };

    Type type;
    Vec2 point = {};        // screen pixels, y up
    float notches = 0;      // kWheel; positive scrolls towards the end
    std::string text = {};  // kText; kLetter holds one lower-case letter
};

// Turns the platform's events into taps, drags and typing, and tells components what happened this frame.
class Input {
public:
    void Queue(InputEvent event) { queue_.push_back(std::move(event)); }

    // Delivers the queued events up to the first release, so that each tap sees what the one before it did.
    void Dispatch();

    Vec2 Pointer() const { return pointer_; }
    bool PointerWentDown() const { return wentDown_; }
    bool PointerHeld() const { return held_; }
    bool BackPressed() const { return back_; }
    bool LetterPressed(char letter) const { return letters_.find(letter) != std::string::npos; }

    // While that button is shown the back key presses it, and the game does not see the key.
    void RouteBackTo(Button& button);

    void Focus(TextField* field);
    TextField* Focused() const { return focused_.Get(); }

    // Forgets a press whose release will never come.
    void CancelPress();

private:
    void Deliver(const InputEvent& event);
    void Press();
    void Move(Vec2 point);
    void Release();

    std::vector<InputEvent> queue_;
    Vec2 pointer_, pressPoint_;
    bool wentDown_ = false, held_ = false, dragging_ = false, back_ = false;
    std::string letters_;
    Handle<Button> pressed_, backButton_;
    Handle<ScrollView> scrolling_;
    Handle<TextField> focused_;
};

}  // namespace engine
