#pragma once

#include "engine/engine.h"

namespace HO {

// The little menu behind the settings button: sounds, music and quitting.
class SceneMenu {
public:
    void Start(const Node& overlay);
    void Hide() const { menu->Hide(); }

private:
    void Retint() const;
    void AskToQuit() const;

    Handle<Node> menu;
};

}  // namespace HO
