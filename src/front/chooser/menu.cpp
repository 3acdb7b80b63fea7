/*
 * Fills and runs the older chooser. Start builds the country cards; a press on one rebuilds the
 * level row and swaps the two rows, and the back button swaps them again. A press on a level card
 * fades out, starts free play and, for cards before the tenth, notes the level as the one to
 * resume. Update refreshes the header and slides the country row in. Progress lives in the shared
 * Player, where a record is keyed by volume id and scene number, not by the card's place in the
 * row.
 */
#include "front/chooser/menu.h"

#include "core/audio/audio_manager.h"
#include "core/audio/music_manager.h"
#include "core/cloud/cloud_variables.h"
#include "core/localized_string.h"
#include "front/chooser/cards.h"
#include "front/chooser/info_windows.h"
#include "front/shop/rate_prompt.h"
#include "front/windows/options.h"
#include "play/classic/free_play.h"

using DataTypes::Volumes;
using FreePlay::kStarsToGoOn;

namespace {

constexpr float kVolumePitch = 300, kLevelPitch = 285, kRowHeight = 517;
constexpr const char* kSlidIn = "showcountries";

// `lvlid` counts from 1.
int SceneNumber(const Volumes& vol, int lvlid) {
    // `at` throws when the order has no such entry. The country row asks for places 1 to 10 of
    // every volume, even one with a count of 0, and the daily puzzle for one from 11 to 15.
    return vol.order.at(size_t(lvlid) - 1);
}

std::string RecordId(const Volumes& vol, int lvlid) {
    return FreePlay::RecordId(vol.id, SceneNumber(vol, lvlid));
}

std::optional<Sprite> Thumbnail(const Volumes& vol, int lvlid) {
    Sprite sprite;
    sprite.texture = fmt::format("pictures/{}{}-thumb.jpg", vol.prefix, SceneNumber(vol, lvlid));
    if (!Use<Files>().HasAsset(sprite.texture)) return std::nullopt;
    return sprite;
}

// Places a row's cards side by side and returns how many there are.
float LineUp(const Node& row, float pitch) {
    float count = 0;
    for (const auto& card : row.Children()) {
        // Doomed cards from an earlier fill may still be among the children and would take up
        // places. At a pitch of 300 the live cards centre on 150, 450, 750 and so on.
        if (!card->IsDoomed()) card->AnchoredTo(kLeft).At(pitch * (0.5F + count++), 0);
    }
    return count;
}

}  // namespace

void Menu::Start() {
    Player& player = *Player::player;
    MusicManager::Play("menu");
    player.menu = true;
    player.InitNotifications();
    ShowLevels(false);
    PopulateVolumes();
    OnPress(*settings, [] { Options::wnd->Show(nullptr, Options::kProfileTab); });
    OnPress(*leaderboard, [] { Use<CloudLink>().ShowLeaderboards(); });
    OnPress(*backButton, [this] { ShowLevels(false); });
    nextCity->onClick.Add([this, &player] {
        if (player.curCityVol != -1)
            Fader::Then(*this, [&player] { FreePlay::Start(player.curCityVol, player.curCityLvl); });
    });
    if (CloudVariables::Score.Get() < player.score) CloudVariables::Score.Set(player.score);
}

void Menu::ShowLevels(bool shown) const {
    backButton->SetShown(shown);
    levels->SetShown(shown);
    volumes->SetShown(!shown);
}

void Menu::PopulateVolumes() {
    volumesList->DestroyChildren();
    CreateDailyPuzzle();
    for (const Volumes& vol : Data::volumes()) {
        auto& card = volumeSlot->Instantiate(*volumesList).Get<VolumeSlot>();
        card.vol = vol.id;
        card.GetNode().name = vol.prefix;
        card.GetNode().Get<Text>("title").text = fmt::format("volume_{}", vol.prefix);
        if (const auto picture = Thumbnail(vol, 1)) card.preview->sprite = *picture;
        int stars = 0;
        for (int lvlid = 1; lvlid <= kLevelCards; ++lvlid) {
            stars += std::clamp(Player::player->GetLevelStars(RecordId(vol, lvlid)), 0, kStarsToGoOn);
        }
        card.solved->text = fmt::format("{}/{}", stars, kLevelCards * kStarsToGoOn);
        card.comingsoon->SetShown(vol.count == 0);
        card.back->SetShown(vol.count > 0);
        // Holds the volume by reference, so the table behind Data::volumes() must outlive the
        // cards.
        if (vol.count > 0) card.button->onClick.Add([this, &vol] { OpenVolume(vol); });
    }
    volumesList->Sized(kVolumePitch * LineUp(*volumesList, kVolumePitch) - 900, kRowHeight);
    if (!Player::player->settings.contains(kSlidIn)) {
        // Eight or more volumes start the row at (3 - 8) * 300 = -1500, from where SlideIn brings
        // it to 0.
        volumesList->At(float(3 - std::min(Data::volumes().Length(), 8)) * kVolumePitch, 0);
    }
}

void Menu::CreateDailyPuzzle() {
    Player& player = *Player::player;
    if (player.levelsPlayCount <= 0) return;
    const DateTime now = Use<Clock>().LocalNow();
    if (player.nextCityTime == 0) player.nextCityTime = now.ToStamp();
    // Counting starts 100 days before the stored stamp, so the first puzzle has day 100; `max`
    // covers a clock set back further than that.
    const DateTime since = DateTime::FromStamp(player.nextCityTime).value_or(now) - std::chrono::days(100);
    GetDailyCity(std::max(0, int((now - since) / 24h)));
    const Volumes& vol = *FreePlay::FindVolume(player.nextCityVol);
    player.UnlockLevel(RecordId(vol, player.nextCityLvl));
    AddLevelSlot(vol, player.nextCityLvl, *volumesList);
}

void Menu::GetDailyCity(int day) {
    // The volume changes daily and the level every five days. With nine volumes, day 100 gives
    // volume 100 % 8 + 1 = 5 and level 100 / 5 % 5 + 11 = 11. At least two volumes are needed, as
    // a single one would make the remainder divide by zero.
    Player::player->nextCityVol = day % (Data::volumes().Length() - 1) + 1;
    Player::player->nextCityLvl = day / 5 % 5 + kLevelCards + 1;
}

void Menu::OpenVolume(const Volumes& vol) {
    if (Player::player->pause) return;
    AudioManager::Sfx("btn");
    PopulateLevels(vol);
    ShowLevels(true);
}

void Menu::PopulateLevels(const Volumes& vol) {
    Player& player = *Player::player;
    levelsList->DestroyChildren();
    const int count = std::min(vol.count, kLevelCards);
    for (int lvlid = 1; lvlid <= count; ++lvlid) {
        const bool earned = lvlid == 1 || player.GetLevelStars(RecordId(vol, lvlid - 1)) >= kStarsToGoOn;
        if (earned && lvlid < count) player.UnlockLevel(RecordId(vol, lvlid));
        AddLevelSlot(vol, lvlid, *levelsList);
    }
    levelsList->At(0, 0).Sized(kLevelPitch * LineUp(*levelsList, kLevelPitch) - 851, kRowHeight);
}

void Menu::AddLevelSlot(const Volumes& vol, int lvlid, Node& parent) {
    auto& card = levelSlot->Instantiate(parent).Get<LevelSlot>();
    // Set before SetStats, whose scene key carries a number but no volume.
    LocalizedString::volume() = vol.prefix;
    card.vol = vol.id;
    card.lvl = SceneNumber(vol, lvlid);
    card.GetNode().name = fmt::format("card{}", lvlid);
    if (const auto picture = Thumbnail(vol, lvlid)) card.SetPreview(*picture);
    card.SetStats(Player::player->GetLevelStats(RecordId(vol, lvlid)), lvlid > kLevelCards);

    const auto start = [volumeId = card.vol, scene = card.lvl, lvlid] {
        FreePlay::Start(volumeId, scene);
        // The tenth card and the daily puzzle, from 11 up, leave the level to resume as it was.
        if (lvlid >= kLevelCards) return;
        Player& player = *Player::player;
        player.curCityVol = volumeId;
        player.curCityLvl = scene;
        player.needSave = true;
    };
    card.button->onClick.Add([this, start] {
        if (Player::player->pause) return;
        AudioManager::Sfx("btn");
        Fader::Then(*this, start);
    });
}

void Menu::Update() {
    if (std::exchange(askForRating_, false)) RatePrompt::AskAfterLevel();
    UpdateCity();
    score->SetNumber(CloudVariables::Score.Get());
    leaderboard->SetShown(CloudVariables::Store().IsSignedIn());
    if (Player::player->settings.insert("scrolllist").second) Attendance::wnd->Show("scrolllist");
    SlideIn();
}

void Menu::UpdateCity() const {
    const Player& player = *Player::player;
    const bool known = player.curCityLvl != -1 && player.curCityVol != -1;
    nextCity->SetShown(known);
    magnify->At(5 * Wave(2), 5 * Wave(2, kPi / 2));
    // An empty name marks the labels as not yet filled, so the lookup runs once and not each
    // frame.
    if (!known || !nextCityName->text.empty()) return;
    const std::string& prefix = LocalizedString::volume() = FreePlay::FindVolume(player.curCityVol)->prefix;
    countryName->text = Localize("volume_" + prefix);
    nextCityName->text = Localize(fmt::format("scene_ho{}_name", player.curCityLvl));
}

// Once a run the countries slide past, to show that there are more than fit.
void Menu::SlideIn() const {
    Player& player = *Player::player;
    if (player.pause || player.settings.contains(kSlidIn)) return;
    float& x = volumesList->position.x;
    x += 900 * FrameTime();
    // A press cuts the slide short; otherwise the way from -1500 takes about 1.7 seconds at 900 a
    // second.
    if (x < 0 && !(CurrentInput().PointerWentDown() && CurrentInput().PointerHeld())) return;
    x = 0;
    player.settings.insert(kSlidIn);
    player.needSave = true;
}
