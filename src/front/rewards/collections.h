#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/progress.h"
#include "engine/engine.h"

// The five items of one country.
struct CollectionShelf {
    struct Item {
        Handle<Image> collectionImage;  // a dark cover, filled as far as the item is still missing
        Handle<Node> collectionProgressFrame, collectionProgress, checkmark, padlock;
        Handle<Text> collectionCount;
    };

    std::array<Item, kItemsPerCollection> items;
};

// What the player's finds have collected, country by country. It is filled once, when the map opens.
class Collections : public Component {
public:
    static Collections& Build();

    // The finds that item 0 to 4 needs.
    static int RequiredItems(int id) { return id + 16; }

    // Counts entries of the form "usa:3", which only an older save can hold.
    static int GetItemCount(const std::string& volume, int id);

    void Show() const { SetShown(true); }
    void Start() override;

private:
    Handle<Button> close;
    std::vector<CollectionShelf> shelves;
};
