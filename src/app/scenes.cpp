/*
 * Builds the contents of a scene from its name. The boot scene sets up what outlives scene changes
 * and ends with a component that loads the first real scene, so starting in "usa2" passes through
 * "boot" and then comes back here for the picture. Other names lead to the map, the chooser or a
 * picture found among the levels.
 */
#include "app/scenes.h"

#include "core/audio/audio_manager.h"
#include "core/audio/music_manager.h"
#include "core/ui/theme.h"
#include "front/chooser/hint_shop.h"
#include "front/chooser/info_windows.h"
#include "front/chooser/menu.h"
#include "front/chooser/new_game.h"
#include "front/chooser/pause.h"
#include "front/map/levels_map.h"
#include "front/rewards/loot.h"
#include "front/shop/bank.h"
#include "front/shop/rate_prompt.h"
#include "front/windows/message_box.h"
#include "front/windows/options.h"
#include "play/classic/difficulty.h"
#include "play/classic/free_play.h"
#include "play/classic/win.h"
#include "play/curtain/cloud_fader.h"
#include "play/match/matchmaking.h"
#include "play/picture/ho_interface.h"
#include "play/picture/picture_layout.h"
#include "services/analytics/loggers.h"
#include "services/promo/other_game.h"
#include "services/promo/promo_videos.h"
#include "services/purchases/purchase_listener.h"

namespace {

// Carries the first scene's name through the boot and loads it from Start, not while the boot
// scene is still being built.
class LoadGame : public Component {
public:
    explicit LoadGame(std::string scene) : scene_(std::move(scene)) {}

    void Start() override { World::Current().LoadScene(scene_); }

private:
    std::string scene_;
};

Node& Root(const char* name) {
    return World::Current().AddRoot(name, ui::kScene);
}

// Compares the name with every level's scene in turn. The empty result is how IsScene recognises a
// name that belongs to no picture.
std::optional<Level> PictureOf(const std::string& scene) {
    for (int index = 0; index < Level::Count(); ++index) {
        if (auto level = Level::At(index); level->SceneName() == scene) return level;
    }
    return std::nullopt;
}

// Components update in the order they are made, and the player must see the back key before the bank does.
void BuildBoot(const std::string& firstScene) {
    Root("player").Add<Player>();
    Node& music = Root("music").Add<MusicManager>().GetNode();
    for (const char* track : {"menu", "game"})
        music.AddChild(track).Add<AudioSource>(fmt::format("sound/music/{}.ogg", track), true);
    // Each name below serves twice, as the child node and as the file: "btn" becomes the node
    // "btn" playing sound/effects/btn.ogg.
    Node& sounds = Root("sounds").Add<AudioManager>().GetNode();
    for (const char* effect : {"btn", "found", "win", "woosh", "opponentFound", "wrong", "missclick", "hint"}) {
        sounds.AddChild(effect).Add<AudioSource>(fmt::format("sound/effects/{}.ogg", effect));
    }
    CloudFader::Build();
    Matchmaking::Build();
    Bank::Build();
    DidYouKnow::Build();
    OtherGame::Build();
    CrossPromo::Build();
    Root("ratePrompt").Add<RatePrompt>();
    Root("purchases").Add<PurchaseListener>();
    Root("attribution").Add<AdjustDontDestroy>();
    Root("loadGame").Add<LoadGame>(firstScene);
}

void BuildChooser() {
    Menu::Build();
    OurGames::Build();
    Attendance::Build();
    Help::Build();
    NewGame::Build();
    Pause::Build();
    HintShop::Build();
    Win::Build();
    HO::Difficulty::Build();
    Root("emptyPause").Add<HO::Pause>();
    Root("fader").Add<Fader>();
}

}  // namespace

// The command line is checked against this, so a name accepted here must also have a branch in
// BuildScene.
bool IsScene(const std::string& name) {
    return name == "game" || name == "map" || PictureOf(name);
}

void BuildScene(const std::string& name, const std::string& firstScene) {
    if (name == kBootScene) {
        BuildBoot(firstScene);
        return;
    }
    if (name == "game") {
        LevelsMap::Build();
    } else if (name == "map") {
        BuildChooser();
    } else {
        // The names of the map and the chooser are dealt with above, so what is left must be a
        // picture; for an unknown name value() throws std::bad_optional_access.
        const Level level = PictureOf(name).value();
        // Set from the level before the picture and its interface are built.
        LocalizedString::volume() = level.prefix;
        HO::BuildPicture(name, level.sceneNumber);
        HO::HOInterface::Build();
    }
    // Shared by the map, the chooser and the pictures; the boot scene has returned before this
    // point.
    Options::Build();
    MessageBox::Build();
    LootContainer::Build();

    // The map and the match open the curtain themselves; a scene that is reached any other way would stay behind it.
    if (name != "game" && !Matchmaking::RunningRound() && CloudFader::IsFadeout())
        CloudFader::FadeInOut(false, nullptr, false);
}
