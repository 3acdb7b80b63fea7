/*
 * Builds the collections window: a scrolling column with one card for each country that has
 * levels, and five items on each card.
 */
#include "core/data/data.h"
#include "core/ui/kit.h"
#include "front/rewards/collections.h"

using namespace ui;

namespace {

constexpr float kShelfPitch = 310;

CollectionShelf::Item BuildItem(Node& shelf, const std::string& name, float x) {
    CollectionShelf::Item item;
    Node& node = Group(shelf, name, {x, -4});
    Art(node, "item", "collection/" + name);
    // The cover is the same art again, tinted dark and filled from the top. As finds come in,
    // Collections::Start lowers the fill and the picture clears from the bottom up.
    item.collectionImage = Art(node, "cover", "collection/" + name);
    item.collectionImage->color = kBlack.WithAlpha(0.72F);
    item.collectionImage->fillFrom = Image::FillFrom::kTopEdge;
    item.padlock = Art(node, "padlock", "icons/padlock", {0, -96, 64, 64}).GetNode();
    item.checkmark = Art(node, "checkmark", "icons/tick", {0, -100, 70, 70}).GetNode();
    // Anchor and pivot are both on the left, because progress is shown by scaling x: the bar then
    // grows from its left end and not from its middle.
    item.collectionProgress = Bar(node, "progress", {0, -106, 170, 36}).GetNode().AnchoredTo(kLeft).Pivoted(kLeft);
    item.collectionProgressFrame = item.collectionProgress->Parent();
    item.collectionCount = Label(*item.collectionProgressFrame, "count", {0, 0, 150, 34}, Light(25));
    return item;
}

}  // namespace

Collections& Collections::Build() {
    Node& root = Modal("collectionsWindow", kWindows);
    Collections& window = root.Add<Collections>();
    Node& panel = Panel(root, {0, -24, 1340, 930}, "collections");
    window.close = CloseButton(panel);
    Node& well = Art(panel, "well", "inset", {0, -30, 1240, 770}).GetNode();
    Node& content = *Scroller(well, "shelves", {0, 0, 1210, 744}, ScrollView::Axis::kVertical).content;
    for (const DataTypes::Volumes& volume : Data::volumes()) {
        if (volume.count == 0) continue;
        const std::string prefix(volume.prefix);
        // The content's height so far is where the next shelf begins. From an empty content the
        // centres fall at -155, -465 and so on, and each card is 14 shorter than the pitch to
        // leave a gap.
        Node& shelf = Art(content, prefix, "card", {0, -content.size.y - kShelfPitch / 2, 1190, kShelfPitch - 14, kTop})
                          .GetNode();
        content.size.y += kShelfPitch;
        KeyLabel(shelf, "country_" + prefix, {0, 112, 600, 48}, {36});
        CollectionShelf& items = window.shelves.emplace_back();
        for (size_t k = 0; k < kItemsPerCollection; ++k) {
            // Numbers run from 1 in the names, as in "usa1", which also picks the art. Subtracting
            // 2 centres the five items: x goes from -452 to 452.
            items.items[k] = BuildItem(shelf, prefix + std::to_string(k + 1), (float(k) - 2) * 226);
        }
    }
    return window;
}
