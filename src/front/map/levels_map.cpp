/*
 * Runs the map: a road of level buttons, fog over the countries ahead, and a header with the
 * player's coins and progress. Start adds the level buttons and then calls ShowReach, which needs
 * them in place; a level merged from the cloud calls it again. Update repaints the header, the
 * avatar and the timer. The play button and the level buttons meet in Play, which goes through the
 * lost window and the curtain before matchmaking. The cloud's level counts the levels won, so it
 * is also the index of the next one.
 */
#include "front/map/levels_map.h"

#include "core/audio/audio_manager.h"
#include "core/audio/music_manager.h"
#include "core/cloud/cloud_variables.h"
#include "front/map/level_button.h"
#include "front/rewards/collections.h"
#include "front/rewards/daily_bonus.h"
#include "front/shop/ad_reward.h"
#include "front/shop/bank.h"
#include "front/windows/message_box.h"
#include "front/windows/options.h"
#include "play/curtain/cloud_fader.h"
#include "play/match/matchmaking.h"
#include "play/tournament/lost_window.h"
#include "play/tournament/tournament.h"
#include "services/analytics/sdks.h"

namespace {

constexpr const char* kAdPlacement = "levels_map";
constexpr int kCloudsPerRegion = 70;

}  // namespace

double LevelsMap::GetLevelPoints(int lvl) {
    return LevelPoints(lvl);
}

void LevelsMap::Start() {
    AdReward::Subscribe(*this, kAdPlacement);
    MusicManager::Play("menu");
    updateCoins = true;
    looseFrame->Hide();
    WireButtons();
    AddLevelButtons();
    ShowReach();
    // Another device may be further on; its coins and levels are shown the moment they are merged.
    CloudVariables::Store().onNewValues.Add(*this, [this](const std::vector<std::string>& keys) {
        updateCoins = true;
        if (std::ranges::count(keys, CloudVariables::Level.key) > 0) ShowReach();
    });
}

void LevelsMap::WireButtons() {
    const auto editProfile = [] { Options::wnd->Show(nullptr, Options::kProfileTab); };
    const auto comingSoon = [] { MessageBox::wnd->Show("update"); };
    OnPress(*addMoney, [] { Bank::instance->Show(); });
    OnPress(*leaderboard, [this] { tournament->Show(); });
    OnPress(*profile, editProfile);
    OnPress(avatar->GetNode().Get<Button>(), editProfile);
    OnPress(*settings, [] { Options::wnd->Show(nullptr, Options::kSettingsTab); });
    OnPress(*collections, [this] { collectionsWindow->Show(); });
    OnPress(*underconstruction, comingSoon);
    watchad->onClick.Add(AdReward::ReportOffer);
    OnPress(*watchad, [] { MessageBox::wnd->Show("watchadforreward", true, [] { AdReward::Watch(kAdPlacement); }); });
    OnPress(*play, [this, comingSoon] {
        if (CloudVariables::Level.Get() >= Level::Count()) {
            comingSoon();
        } else {
            Play([] { return CloudVariables::Level.Get(); });
        }
    });
}

void LevelsMap::AddLevelButtons() {
    for (int index = 0; index < Level::Count(); ++index) {
        Node& node = lvlButton->Instantiate(*levelsContent).At(kLevelPitch * float(index), 0).Scaled(kMarkerScale);
        node.name = fmt::format("level{}", index + 1);
        LevelButton& button = node.Get<LevelButton>();
        button.level->SetNumber(index + 1);
        // The road waves with a period of eight levels: index 2 sits at -30, index 6 at 30.
        button.pivot->At(0, -30 * std::sin(float(index) * kPi / 4));
        button.unlocked->onClick.Add([this, index] { Play([index] { return index; }); });
        // Kept in level order; ShowReach takes a button's position here as its index.
        levelButtons.emplace_back(button);
    }
}

// Opens the road up to the first level not yet won, stands the avatar on it, fogs the countries beyond it and brings
// it into view.
void LevelsMap::ShowReach() const {
    const int next = CloudVariables::Level.Get();
    for (int index = 0; const Handle<LevelButton>& button : levelButtons) {
        // With `next` at 4, indexes 0 to 4 are open and 5 onwards are locked. `index` steps in the
        // second call, after both have used it.
        button->locked->SetShown(index > next);
        button->unlocked->SetShown(index++ <= next);
    }
    Node& marker = avatar->GetNode();
    if (next < Level::Count()) {
        marker.SetParent(levelButtons[size_t(std::max(next, 0))]->GetNode());
        marker.At(0, 240).Scaled(1 / kRoadScale);
    } else {
        marker.SetParent(*roadEnd);
        marker.At(0, 0).Scaled(kMarkerScale);
    }
    // Once all levels are won `next` equals the count, one past the last index; the clamp keeps
    // `value()` from failing.
    const Level reached = Level::At(std::clamp(next, 0, Level::Count() - 1)).value();
    for (size_t region = 0; region < clouds.size(); ++region) {
        // Puffs already marked for destruction don't count. Without this test each call would lay
        // another 70 puffs over a region.
        const bool fogged =
            std::ranges::any_of(clouds[region]->Children(), [](const auto& puff) { return !puff->IsDoomed(); });
        if (region > size_t(reached.volumeIndex) && !fogged) AddFog(*clouds[region]);
        if (region <= size_t(reached.volumeIndex) && fogged) clouds[region]->DestroyChildren();
    }
    // The first level rests at 500 and each level won pulls the map left by one scaled pitch;
    // `min` stops it at the road's end.
    map->At(500 - kLevelPitch * float(std::min(next, Level::Count())) * kRoadScale, 0);
}

void LevelsMap::AddFog(Node& region) const {
    for (int i = 0; i < kCloudsPerRegion; ++i) {
        Node& puff = cloud->Instantiate(region);
        // Positions count from the region's centre: a fraction of 0.5 lands on 0, and y runs from
        // -0.3 to 0.4 of the height.
        puff.position = Vec2{Dice().Real(0, 1), Dice().Real(0.2F, 0.9F)} * region.size - region.size / 2;
        puff.scale = {Dice().Real(0.8F, 1.1F), Dice().Real(1, 1.2F)};
    }
}

// `level` is asked once the curtain has closed.
void LevelsMap::Play(std::function<int()> level) const {
    lostWindow->Show([level = std::move(level)] {
        CloudFader::FadeInOut(
            true, [level] { Matchmaking::instance->Matchmake(level()); }, true);
    });
}

void LevelsMap::Update() {
    UpdateHeader();
    // One window at a time: a chest that falls due waits for the boards, and they wait for it (MapRewards).
    if (!tournament->IsOpen()) dailyBonus->Show();
    if (Matchmaking::TimeRecieved()) {
        looseTimer->text = LostWindow::GetRemainingTime();
        looseFrame->SetShown(!looseTimer->text.empty());
        // The exchange returns false only the first time, so Welcome runs once, and not before the
        // time has arrived.
        if (!std::exchange(init, true)) Welcome();
    }
    if (std::exchange(updateCoins, false)) coins->SetNumber(CloudVariables::Coins.Get());
    UpdatePlayer();
    rewards_.Update(*tournament, *dailyBonus);
}

// A new player goes from the profile straight into a match, and sees the map only after it.
void LevelsMap::Welcome() {
    if (!CloudVariables::Name.Get().empty()) {
        CloudFader::FadeInOut(false, nullptr, false);
        return;
    }
    SendEvent("game_start");
    Options::wnd->Show([] { Matchmaking::instance->Matchmake(-1); }, Options::kProfileTab);
}

void LevelsMap::UpdateHeader() const {
    const auto distance = [](const Handle<Node>& region) {
        return (region->WorldPosition() - ScreenCentre()).Length();
    };
    // The region nearest the middle of the screen names the header; its node name completes the
    // key, and `clouds` must not be empty.
    currentEpisode->text = Localize("country_" + (*std::ranges::min_element(clouds, {}, distance))->name);
}

void LevelsMap::UpdatePlayer() const {
    avatar->sprite = avatarProfile->sprite = Matchmaking::PlayerAvatar();
    avatarName->text = CloudVariables::Name.Get();
    avatarPointer->At(0, 10 * Wave(2) - 155);
    const int level = std::max(1, CloudVariables::Lvl.Get());
    const double from = GetLevelPoints(level - 1), to = GetLevelPoints(level);
    lvl->SetNumber(level);
    // Experience is a running total: with bounds of 100 and 300, a total of 150 fills 0.25. The
    // bounds must differ, or this divides by zero.
    lvlFill->SetFill(float((CloudVariables::Exp.Get() - from) / (to - from)));
}
