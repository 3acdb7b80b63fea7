/*
 * Sound effects are played by node name, through a static entry that does nothing without a
 * manager or with the player's sounds off.
 */
#include "core/audio/audio_manager.h"

#include "core/player/player.h"

void AudioManager::Sfx(const std::string& sfx) {
    if (manager && Player::player->sfx) manager->Play(sfx);
}

void AudioManager::Play(const std::string& transformName) const {
    if (const Node* effect = GetNode().Find(transformName)) effect->Get<AudioSource>().Play();
}

void OnPress(Button& button, Action action) {
    button.onClick.Add([] { AudioManager::Sfx("btn"); });
    button.onClick.Add(std::move(action));
}
