#pragma once

#include <array>
#include <string>

#include "play/picture/hidden_object_scene.h"

namespace HO {

// An object's label in the player's language; in a round of shuffled names, shuffled anew at each call.
std::string GetItemName(const std::string& hoscene, const std::string& name);

// The same elements in a random order.
template <class T>
std::vector<T> Randomize(std::vector<T> elements) {
    std::vector<T> shuffled;
    while (!elements.empty()) {
        T& drawn = Dice().Pick(elements);
        shuffled.push_back(drawn);
        drawn = elements.back();
        elements.pop_back();
    }
    return shuffled;
}

// The list of objects to find, as names or silhouettes, and the progress bar. A slot's node bears the name of the
// object that it shows, and "" while it is free.
class ObjectList {
public:
    static constexpr float kSlotScale = 0.5F;
    static constexpr float kProgressWidth = 857;

    void Start(const Node& panel);
    void Update();

private:
    using Slots = std::array<Handle<Node>, kListLength>;

    void UpdateItems();
    void ShrinkFound() const;
    static void Label(const Node& slot);

    Slots items, sil;
    Handle<Node> itemsleft;
    size_t prevItems = 0;
    std::string lang;
};

}  // namespace HO
