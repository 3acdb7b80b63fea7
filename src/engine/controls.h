#pragma once

#include <string>

#include "engine/node.h"

namespace engine {

// Answers a tap on its node, or on any node below it that catches taps.
class Button : public Component {
public:
    Event<> onClick;
    bool showsPress = true;

    void ShowPressed(bool pressed) const { GetNode().pressed = pressed && showsPress; }
};

// A button that a tap switches; its child "check" shows while it is on.
class Toggle : public Button {
public:
    bool isOn = false;
    Handle<Toggle> rival;  // switched off when this one is switched on

    void Awake() override;
    void Update() override;
};

// One line of text input. Its child "text" shows the value, and its child "caret" the focus.
class TextField : public Component {
public:
    Event<const std::string&> onEndEdit;

    const std::string& Value() const { return value_; }
    void SetValue(std::string value) { value_ = std::move(value); }
    void Focus();
    void Type(const std::string& typed);
    void Backspace();

    void Update() override;

private:
    std::string value_;
};

}  // namespace engine
