/*
 * Runs a hidden-object picture from the choice of its objects to the last find. At the start it
 * sorts the picture's children into candidates, moves the round's share of them into Player::items
 * and gives each of these a tap handler. A tap on a listed object leads to Find, which scores it
 * with the interface and, in a match, with Matchmaking; a tap that reaches the picture itself
 * counts as a misclick. Zooming and panning scale and move the root node, and both end in
 * CheckBounds.
 */
#include "play/picture/hidden_object_scene.h"

#include "core/audio/audio_manager.h"
#include "front/rewards/loot.h"
#include "front/shop/bank.h"
#include "front/windows/message_box.h"
#include "play/classic/free_play.h"
#include "play/match/matchmaking.h"
#include "play/picture/effects.h"
#include "play/picture/ho_interface.h"

namespace HO {
namespace {

constexpr const char* kMascot = "vornel";
constexpr size_t kCountWithoutMatch = 12;
constexpr int kCollectionMarks = 4;
constexpr float kQuickFind = 7;  // seconds
constexpr int kFinishingFactor = 10;
constexpr float kBaseScale = 0.92F, kZoomedScale = 1.5F;
// Zoomed in, the backdrop of 1480 x 1040 measures 2220 x 1560. Panned 315 up or down, its edge is
// still 780 - 315 = 465 from the middle, just past the 464 that the taller view of the frame
// needs.
constexpr Vec2 kPanReach{375, 315};

Button& AddTapButton(Node& node) {
    Button& button = node.Add<Button>();
    button.showsPress = false;
    return button;
}

void DropCollectionItem(const Node& object) {
    const Matchmaking& match = *Matchmaking::instance;
    const int item = Dice().Int(0, 100) % kItemsPerCollection;
    // The collection counts its items from 0 and the loot names from 1, hence the + 1 for the name
    // alone.
    LootContainer::instance->AddLoot(object.WorldPosition(), {0, 0}, 0.7F,
                                     match.MatchmakeCountry + std::to_string(item + 1));
    AddToCollection(match.MatchmakeVolume, item);
}

}  // namespace

std::vector<Node*> ListedObjects() {
    std::vector<Node*> listed;
    for (const Handle<Node>& object : Player::player->items) {
        // The limit counts only living objects, so a handle that has gone empty takes no place and
        // later objects move up.
        if (object && listed.size() < kListLength) listed.push_back(object.Get());
    }
    return listed;
}

// A picture built as number 12 is a "bg" node under the canvas "ho12" and becomes "ho12" here.
// Start passes this name to NewLevel, so the renaming has to come first.
void HiddenObjectScene::Awake() {
    // The name also prefixes the keys of the objects' texts.
    if (GetNode().name == "bg") GetNode().name = GetNode().Parent()->name;
}

void HiddenObjectScene::Start() {
    AddTapButton(GetNode()).onClick.Add([this] {
        // A press that dragged or zoomed the picture also ends in a tap, which must not cost the
        // player a misclick.
        if (!cameraMoved && TakesTaps()) HOInterface::gui->AddWrong();
    });
    World::Current().background = Color::Hex(0x9eeaff);
    ho = *this;
    Player& player = *Player::player;
    player.NewLevel(GetNode().name);
    const RoundInfo* round = Matchmaking::RunningRound();
    inMatch_ = round != nullptr;
    if (round) {
        player.playmode = round->mode;
    } else if (const StringIntPair* record = player.GetLevelStats(FreePlay::RecordId(player.vol, player.lvl))) {
        // The root's name is no level's id, so without a match the mode comes from the record of the level in play.
        player.playmode = record->mode % kRoundModes;
    }

    const ObjectRules rules;
    std::vector<Node*> candidates = Candidates(rules);
    ChooseObjects(candidates, rules, round ? size_t(round->count) : kCountWithoutMatch);
    // ChooseObjects has taken out all that it drew, so these are the leftovers. They stay as
    // decoration without catching taps, unless they lie out of sight.
    for (Node* unchosen : candidates) {
        unchosen->Get<Image>().catchesTaps = false;
        if (rules.IsOutOfSight(*unchosen)) Remove(*unchosen);
    }
    // The offset of -100 is far below the range, so the clamp gives the base scale whatever the
    // scale was before.
    ZoomCamera(-10, 10);
}

std::vector<Node*> HiddenObjectScene::Candidates(const ObjectRules& rules) const {
    std::vector<Node*> candidates;
    for (const auto& child : GetNode().Children()) {
        if (child->name.find("shadow") != std::string::npos) {
            // "cup_shadow" is passed over while there is an object "cup", since it shares that
            // object's fate. A shadow is never a candidate itself.
            if (GetNode().Find(child->name.substr(0, child->name.find("_shadow")))) continue;
            Log("shadow object without object {}", child->name);
            child->Hide();
        } else if (rules.IsRemoved(*child)) {
            Remove(*child);
        } else {
            candidates.push_back(child.get());
        }
    }
    return candidates;
}

// Takes objects out of `candidates` from where the picture's last round left off, so that each round lists new ones.
void HiddenObjectScene::ChooseObjects(std::vector<Node*>& candidates, const ObjectRules& rules, size_t count) {
    const std::string offsetKey = "Start" + World::Current().SceneName();
    // A negative offset would give a negative remainder below and so a position before the first
    // candidate.
    const int offset = std::max(0, Prefs().GetInt(offsetKey));
    auto& items = Player::player->items;
    int marks = 0;
    // The loop also ends when the candidates run out, so a round can have fewer objects than asked
    // for.
    while (!candidates.empty() && items.size() < count) {
        // The mascot is looked for before the offset is used, so the first pass takes it out,
        // together with its shadow.
        auto chosen = std::ranges::find(candidates, kMascot, &Node::name);
        const bool mascot = chosen != candidates.end();
        // The offset stays the same while the candidates shrink. With offset 14 and 10 candidates,
        // 14 % 10 takes the one at index 4; of the 9 left, 14 % 9 takes index 5, which was index 6
        // at first. Objects are thus skipped between draws.
        if (!mascot) chosen = candidates.begin() + offset % std::ssize(candidates);
        Node& object = **chosen;
        candidates.erase(chosen);

        const bool eligible = rules.IsEligible(object);
        // The mark is counted only if the object is eligible, as && stops before marks++
        // otherwise. With an eligible mascot, three objects are left to drop an item.
        const bool dropsItem = eligible && marks++ < kCollectionMarks;  // the mascot uses one up
        if (mascot) {
            Remove(object);
        } else if (eligible) {
            Arm(object, dropsItem && inMatch_);
            items.emplace_back(object);
        } else {
            object.Get<Image>().catchesTaps = false;
        }
    }
    // The next round starts further on by the number of objects listed: 14 becomes 26 after 12
    // objects. Saturating keeps the sum from overflowing.
    Prefs().Set(offsetKey, SaturatingAdd(offset, std::ssize(items)));
}

void HiddenObjectScene::Arm(Node& object, bool dropsItem) {
    AddTapButton(object).onClick.Add([this, &object, dropsItem] {
        // The list is asked at the time of the tap, since objects move up as others are found. An
        // armed object that is not listed yet does nothing here, not even count as a misclick.
        if (TakesTaps() && std::ranges::count(ListedObjects(), &object) > 0) Find(object, dropsItem);
    });
}

void HiddenObjectScene::DestroyShadow(const Node& object) const {
    if (Node* shadow = GetNode().Find(object.name + "_shadow")) shadow->Destroy();
}

void HiddenObjectScene::Remove(Node& object) const {
    DestroyShadow(object);
    object.Destroy();
}

bool HiddenObjectScene::TakesTaps() const {
    return !inMatch_ || Matchmaking::instance->IsRoundOpen();
}

void HiddenObjectScene::Find(Node& object, bool dropsItem) {
    AudioManager::Sfx("found");
    DestroyShadow(object);
    // The object stays listed while its animation runs, so a second tap would score it again if
    // the handler remained.
    object.Get<Button>().onClick.Clear();
    object.Add<FoundObject>();

    int points = lastTimeObjectFound < kQuickFind ? 2 : 1;
    // This is asked before PlayerMove reports the points. A quick find then brings 2 * 10 = 20
    // points, a slow one 10.
    if (inMatch_ && Matchmaking::instance->PlayerIsWinner()) points *= kFinishingFactor;
    HOInterface::gui->AddBonus(object.WorldPosition(), points);
    if (inMatch_) Matchmaking::instance->PlayerMove(points);
    lastTimeObjectFound = 0;
    if (dropsItem) DropCollectionItem(object);
}

void HiddenObjectScene::Update() {
    lastTimeObjectFound += FrameTime();
    HandleTouch();
}

void HiddenObjectScene::HandleTouch() {
    const Input& input = CurrentInput();
    // Without this the first step of a new drag would be measured from where the last one ended,
    // and the picture would jump.
    if (input.PointerWentDown()) lastPanPosition = input.Pointer();
    // Taps arrive before updates, so the mark is cleared as soon as the pointer is up, ready for the next one.
    if (!input.PointerHeld()) cameraMoved = false;
    if (input.PointerHeld() && zoom && !Bank::IsOpen() && !MessageBox::IsOpen()) PanCamera(input.Pointer());
}

void HiddenObjectScene::PanCamera(Vec2 newPos) {
    // The exchange stores the new position and yields the old one, so the step is the way since
    // the last frame.
    const Vec2 step = newPos - std::exchange(lastPanPosition, newPos);
    GetNode().SetWorldPosition(GetNode().WorldPosition() + step);
    // Once set, the mark holds until the pointer is up, even if the drag comes to rest before
    // that.
    cameraMoved |= step.Length() > 1;
    CheckBounds();
}

void HiddenObjectScene::Zoom(bool zoomoff) {
    zoom = !zoomoff && !zoom;
    cameraMoved = true;
    GetNode().Scaled(zoom ? kZoomedScale : kBaseScale);
    // Turning the zoom off leaves no reach at all, so this also moves the picture back to the
    // middle.
    CheckBounds();
}

void HiddenObjectScene::ZoomCamera(float offset, float speed) {
    cameraMoved = true;
    GetNode().Scaled(std::clamp(GetNode().scale.x + offset * speed, kBaseScale, kZoomedScale));
    CheckBounds();
}

void HiddenObjectScene::CheckBounds() const {
    Vec2& position = GetNode().position;
    const Vec2 reach = zoom ? kPanReach : Vec2();
    position = {std::clamp(position.x, -reach.x, reach.x), std::clamp(position.y, -reach.y, reach.y)};
}

}  // namespace HO
