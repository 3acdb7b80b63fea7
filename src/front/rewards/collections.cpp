/*
 * Turns the saved level and the counts of finds into the look of each item on the collection
 * shelves, once, when the window starts.
 */
#include "front/rewards/collections.h"

#include "core/audio/audio_manager.h"
#include "core/cloud/cloud_variables.h"

namespace {

constexpr int kLevelsPerCountry = 15;

// Shows one of three looks: locked, in progress or complete. With 9 finds of 18 the cover is half
// filled, the bar is half long and the text reads "9/18"; at 18 the checkmark replaces them.
void Fill(const CollectionShelf::Item& item, bool open, int found, int needed) {
    const bool complete = open && found >= needed;
    item.padlock->SetShown(!open);
    item.checkmark->SetShown(complete);
    item.collectionProgressFrame->SetShown(open && !complete);
    item.collectionImage->SetShown(!complete);
    if (!open || complete) return;
    const float share = float(found) / float(needed);
    item.collectionImage->SetFill(1 - share);
    item.collectionProgress->scale.x = share;
    item.collectionCount->text = fmt::format("{}/{}", found, needed);
}

}  // namespace

int Collections::GetItemCount(const std::string& volume, int id) {
    return int(std::ranges::count(Split(CloudVariables::Collections.Get(), ','), fmt::format("{}:{}", volume, id)));
}

void Collections::Start() {
    SetShown(false);
    OnPress(*close, [this] { SetShown(false); });
    const std::vector<int> counts = ReadCollections();
    // The division rounds down: level 14 gives 0 and opens only the first shelf, level 15 gives 1
    // and opens two.
    const int countriesDone = CloudVariables::Level.Get() / kLevelsPerCountry;
    for (size_t shelf = 0; shelf < shelves.size(); ++shelf) {
        for (size_t k = 0; k < kItemsPerCollection; ++k) {
            // The counts are read as one flat list, five for each shelf in shelf order, so shelf
            // 2, item 3 is entry 13.
            Fill(shelves[shelf].items[k], int(shelf) <= countriesDone, counts[shelf * kItemsPerCollection + k],
                 RequiredItems(int(k)));
        }
    }
}
