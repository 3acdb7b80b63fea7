/*
 * Starts single levels outside a match and delays an action while the fade flag is up. Start makes
 * the level's record current before the scene loads.
 */
#include "play/classic/free_play.h"

#include "core/audio/music_manager.h"
#include "core/localized_string.h"
#include "core/player/player.h"

void Fader::Then(Component& owner, Action action) {
    fadein = true;
    owner.StartRoutine(waitThenCallback(1, std::move(action)));
}

namespace FreePlay {

std::string RecordId(int volumeId, int sceneNumber) {
    return fmt::format("{}_{}", volumeId, sceneNumber);
}

const DataTypes::Volumes* FindVolume(int volumeId) {
    const auto found = std::ranges::find(Data::volumes(), volumeId, &DataTypes::Volumes::id);
    return found == Data::volumes().end() ? nullptr : &*found;
}

void Start(int volumeId, int sceneNumber) {
    Player& player = *Player::player;
    player.NewLevel(RecordId(volumeId, sceneNumber));
    player.vol = volumeId;
    player.lvl = sceneNumber;
    // The id must belong to a known volume. Its prefix is also kept for later lookups of localized
    // text.
    const std::string& prefix = LocalizedString::volume() = FindVolume(volumeId)->prefix;
    World::Current().LoadScene(prefix + std::to_string(sceneNumber));
    // Picks one of two tracks: a draw of 37 gives 2, a draw of 40 gives 1.
    MusicManager::Play(prefix + std::to_string(Dice().Int(1, 100) % 2 + 1));
}

}  // namespace FreePlay
