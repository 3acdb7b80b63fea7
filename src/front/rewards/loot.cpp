/*
 * Flies reward pictures across the screen: LootContainer creates one and sets its course, and Loot
 * moves it each frame until it arrives and destroys itself. The flight is only for show, since the
 * callers that pay coins do so before they start it. On arrival, coins ask the map to redraw its
 * counter.
 */
#include "front/rewards/loot.h"

#include "core/cloud/cloud_variables.h"
#include "core/data/data.h"
#include "core/progress.h"
#include "core/ui/theme.h"
#include "front/map/levels_map.h"

namespace {

constexpr float kNaturalScreenWidth = 1500;  // pixels
constexpr float kHopDecay = 0.6F;

}  // namespace

void Loot::Init(Action ev) {
    callback = std::move(ev);
    const float side = Dice().Int(0, 100) > 50 ? -1 : 1;
    // The sideways part is at least 0.5, so the length is never zero and the division below holds.
    const Vec2 heading{side * Dice().Real(0.5F, 1), Dice().Real(-0.8F, 0.2F)};
    direction = heading / heading.Length();
    jumps = maxJumps == -1 ? 2 : maxJumps;
    // Takes the size the node was given before the next line shrinks it to zero. A scale of 0.7
    // becomes 1.4 on a screen 3000 pixels wide.
    scale = GetNode().scale.x * Screen().x / kNaturalScreenWidth;
    GetNode().Scaled(0).SetWorldPosition(start);
}

void Loot::AddItems() {
    CloudVariables::Coins.Add(1);
}

// Each hop is shorter and lower than the last.
Vec2 Loot::HopPosition() const {
    const float hop = std::floor(t), within = t - hop, size = std::pow(kHopDecay, hop);
    const float firstHop = 0.1F * Screen().x;
    // Sums the finished hops as a geometric series and adds the part of the current one. At t =
    // 1.5 that is 1 + 0.6 * 0.5 = 1.3 first hops, 195 pixels on a screen 1500 wide.
    const float distance = firstHop * ((1 - size) / (1 - kHopDecay) + size * within);
    return start + direction * distance + Vec2{0, std::sin(kPi * within) * 0.125F * Screen().y * size};
}

void Loot::Update() {
    Node& node = GetNode();
    // Two hops a second, so one hop takes half a second.
    t += 2 * FrameTime();
    currentScale = std::min(currentScale + 2 * FrameTime(), scale);
    node.Scaled(currentScale);
    if (t < float(jumps)) {
        node.SetWorldPosition(HopPosition());
        return;
    }
    node.SetWorldPosition(MoveTowards(node.WorldPosition(), end, FrameTime() * Screen().x));
    if ((node.WorldPosition() - end).Length() >= 2) return;
    RunOnce(callback);
    // The node carries the name passed to AddLoot, which is how coins are told from collection
    // items.
    if (node.name == "coins" || node.name == "coin") LevelsMap::updateCoins = true;
    node.Destroy();
}

void LootContainer::Build() {
    LootContainer& container = World::Current().AddRoot("loot", ui::kFlyIns).Add<LootContainer>();
    container.loot = {&SpriteLibrary::Get("coins"), &SpriteLibrary::Get("coin")};
    for (const DataTypes::Volumes& volume : Data::volumes()) {
        for (int item = 1; volume.count > 0 && item <= kItemsPerCollection; ++item) {
            container.loot.push_back(&SpriteLibrary::Get(fmt::format("collection/{}{}", volume.prefix, item)));
        }
    }
}

void LootContainer::FlyCoins() {
    if (instance) instance->AddLoot(ScreenCentre(), Screen() * Vec2{0.9F, 0.99F}, 0.7F, "coins");
}

void LootContainer::AddLoot(Vec2 pos, Vec2 end, float scale, const std::string& l, Action ev) {
    const auto sprite = std::ranges::find(loot, l, &Sprite::name);
    if (sprite == loot.end()) return;
    Node& node = GetNode().AddChild(l).Scaled(scale);
    node.Add<Image>().ShowAtNaturalSize(**sprite);
    Loot& flying = node.Add<Loot>();
    flying.start = pos;
    flying.end = end;
    flying.maxJumps = 1;
    // Init reads start, maxJumps and the node's scale, so all three are set before it.
    flying.Init(std::move(ev));
}
