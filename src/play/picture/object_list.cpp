/*
 * Keeps the slots of the object list and the progress bar in step with the player's objects. When
 * the number of Player::items changes, UpdateItems frees the slots of objects that are gone and
 * gives them to newly listed ones, as names or silhouettes by the round's mode. Between these
 * changes, ShrinkFound shrinks the slots of found objects frame by frame.
 */
#include "play/picture/object_list.h"

#include "play/match/matchmaking.h"

namespace HO {
namespace {

bool Holds(const std::vector<Handle<Node>>& objects, const std::string& name) {
    return std::ranges::any_of(objects, [&](const Handle<Node>& object) { return object->name == name; });
}

}  // namespace

std::string GetItemName(const std::string& hoscene, const std::string& name) {
    const std::string key = hoscene + "_" + name;
    std::string text = Localize(key);
    // Getting the key back means that there is no text for this picture, so the object's general
    // name is tried.
    if (text == key) text = Localize(name);
    // A blank entry could not be played.
    text = UpperCaseFirst(text.empty() ? name : text);
    if (Player::player->playmode != kShuffledNames) return text;

    std::string label;
    for (const std::string& word : Split(text, ' ')) {
        if (!label.empty()) label += ' ';
        // Letters are mixed within their word and the words keep their order: "Red cup" may become
        // "deR puc".
        for (const std::string& character : Randomize(Characters(word))) label += character;
    }
    return label;
}

void ObjectList::Start(const Node& panel) {
    lang = Player::player->lang;
    itemsleft = panel.Child("progress/progressbar");
    itemsleft->size.x = 0;
    for (size_t i = 0; i < kListLength; ++i) {
        items[i] = panel.Child(fmt::format("item{}", i + 1));
        sil[i] = panel.Child(fmt::format("sil{}", i + 1));
        for (const Handle<Node>& slot : {items[i], sil[i]}) {
            // The name was needed for the lookup just above. From here on an empty name marks the
            // slot as free.
            slot->name.clear();
            slot->Hide();
        }
    }
}

void ObjectList::Update() {
    if (lang != Player::player->lang) {
        lang = Player::player->lang;
        // Silhouettes carry no text, so only the name slots need the new language.
        for (const Handle<Node>& slot : items) {
            if (!slot->name.empty()) Label(*slot);
        }
    }
    if (Player::player->items.size() != prevItems) UpdateItems();
    ShrinkFound();
}

void ObjectList::Label(const Node& slot) {
    slot.Get<Text>("text").text = GetItemName(HiddenObjectScene::ho->GetNode().name, slot.name);
}

void ObjectList::UpdateItems() {
    const Player& player = *Player::player;
    prevItems = player.items.size();
    const bool silhouettes = player.playmode == kSilhouettes;
    const Slots& slots = silhouettes ? sil : items;
    for (const Handle<Node>& slot : slots) {
        // Freeing comes before filling, so that the objects that move up find an empty slot.
        if (Holds(player.items, slot->name)) continue;
        slot->name.clear();
        slot->Hide();
    }
    const auto slotNamed = [&](const std::string& name) {
        return std::ranges::find_if(slots, [&](const Handle<Node>& slot) { return slot->name == name; });
    };
    for (const Node* object : ListedObjects()) {
        // An object that already has a slot keeps it, so the list does not jump and a shuffled
        // name is not shuffled again.
        if (slotNamed(object->name) != slots.end()) continue;
        Node& slot = **slotNamed("");
        slot.name = object->name;
        // A reused slot was shrunk when its last object was found, so its scale is set anew.
        slot.Scaled(kSlotScale).Show();
        if (silhouettes) {
            slot.Get<Image>("image").sprite = object->Get<Image>().sprite;
        } else {
            Label(slot);
        }
    }
    if (const RoundInfo* round = Matchmaking::RunningRound()) {
        // With 9 of 12 objects left the bar is a quarter full, about 214 of 857. Without a match
        // it stays empty.
        itemsleft->size.x = (1 - float(player.items.size()) / float(round->count)) * kProgressWidth;
    }
}

void ObjectList::ShrinkFound() const {
    for (const Slots* slots : {&items, &sil}) {
        for (const Handle<Node>& slot : *slots) {
            if (!Holds(Player::player->foundobjects, slot->name)) continue;
            // The factor depends on the frame time, so the pace hardly varies with the frame rate.
            // From 0.5 to below 0.2 takes a little under half a second.
            slot->Scaled(slot->scale.x * (1 - 2 * FrameTime()));
            if (slot->scale.x < 0.2F) slot->Hide();
        }
    }
}

}  // namespace HO
