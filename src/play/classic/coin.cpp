/*
 * Each frame picks the coin's sprite from its age and moves it towards the target; within one
 * pixel it destroys its node, adds one gold and requests a save.
 */
#include "play/classic/coin.h"

#include "core/player/player.h"

void Coin::Update() {
    constexpr float kSpritesASecond = 10;
    Node& node = GetNode();
    age_ += FrameTime();
    node.Get<Image>().ShowAtNaturalSize(sprites[size_t(age_ * kSpritesASecond) % sprites.size()]);
    node.SetWorldPosition(MoveTowards(node.WorldPosition(), target, 0.7F * Screen().x * FrameTime()));
    if ((node.WorldPosition() - target).Length() >= 1) return;
    node.Destroy();
    ++Player::player->gold;
    Player::player->needSave = true;
}
