/*
 * Records a finished level, plays the count of score and stars, and leads on to the map or the
 * next level. Show writes the record first and then sets up the values that Update animates. Both
 * buttons go through Leave, which waits for the other game's window and the fade before it changes
 * the scene. GoOn relies on the stars that Show has just stored.
 */
#include "play/classic/win.h"

#include "core/player/player.h"
#include "core/ui/kit.h"
#include "front/shop/rate_prompt.h"
#include "play/classic/free_play.h"
#include "services/promo/other_game.h"

namespace {

constexpr ptrdiff_t kFirstDailyPuzzle = 10;  // in a volume's order

struct LevelRef {
    int volumeId, sceneNumber;
};

bool IsMastered(LevelRef level) {
    return Player::player->GetLevelStars(FreePlay::RecordId(level.volumeId, level.sceneNumber)) >=
           FreePlay::kStarsToGoOn;
}

// The first level from this one on that still lacks stars. A daily puzzle leads nowhere.
std::optional<LevelRef> NextToPlay(LevelRef level) {
    // Walks forward level by level until one lacks stars; a volume that is unknown or empty ends
    // the search.
    for (bool current = true;; current = false) {
        const DataTypes::Volumes* volume = FreePlay::FindVolume(level.volumeId);
        if (!volume || volume->count == 0) return std::nullopt;
        // This also tests the level just played, so it is offered again until it has its three
        // stars.
        if (!IsMastered(level)) return level;
        const auto entry = std::ranges::find(volume->order, level.sceneNumber);
        // Holds for the last entry and also for a scene that the order does not list, which keeps
        // entry[1] below within range.
        const bool last = volume->order.end() - entry <= 1;
        // Only the level just played is tested here; the search itself may walk on into later
        // entries.
        if (current && !last && entry - volume->order.begin() >= kFirstDailyPuzzle) return std::nullopt;
        level = last ? LevelRef{level.volumeId + 1, 1} : LevelRef{level.volumeId, entry[1]};
    }
}

}  // namespace

void Win::Start() {
    wnd = *this;
    SetShown(false);
    menu->onClick.Add([this] { Leave([] { World::Current().LoadScene("game"); }); });
    continueGame->onClick.Add([this] { Leave(GoOn); });
}

void Win::Show(int t, int time, int found, int mistakes) {
    Open();
    Dim();
    currentScore = 0;
    totalScore = t;
    starsContainer->Scaled(0.8F);

    Player& player = *Player::player;
    StringIntPair& record = player.UnlockLevel(FreePlay::RecordId(player.vol, player.lvl));
    // A negative count is taken as zero, so the first win gives one star.
    record.stars = std::max(record.stars, 0) + 1;
    record.time = record.time <= 0 ? time : std::min(record.time, time);
    // Zero mistakes is a valid best, so -1 marks a record without a result. For the time, zero or
    // less does.
    record.mistakes = record.mistakes == -1 ? mistakes : std::min(record.mistakes, mistakes);
    record.found = std::max(record.found, 0) + found;
    record.mode += 1;
    player.needSave = true;

    // The second win fills stars[1]. From the fourth on there is no star left to fill, so all
    // three show full at once.
    activeStar = record.stars <= std::ssize(stars) ? stars[size_t(record.stars) - 1] : Handle<Image>();
    for (int i = 0; const Handle<Image>& star : stars) {
        star->SetShown(i++ < record.stars);
        star->SetFill(star == activeStar ? 0 : 1);
    }
}

void Win::Update() {
    starsContainer->Scaled(std::min(starsContainer->scale.x + FrameTime(), 1.F));
    // The rate follows the total, so any score counts up in half a second: 500 points run at 1000
    // a second.
    currentScore = std::min(currentScore + 2 * float(totalScore) * FrameTime(), float(totalScore));
    if (activeStar && currentScore >= float(totalScore)) activeStar->SetFill(activeStar->Fill() + FrameTime());
    score->text = fmt::format("{} {}", Localize("score"), int(currentScore));
}

void Win::Leave(Action next) {
    OtherGame::wnd->Show([self = Handle(*this), next = std::move(next)] {
        // The window may be gone by the time the other one calls back.
        if (!self) return;
        Fader::Then(*self, [self, next] {
            // Dismissed only here, because hiding the window earlier would cancel the delayed
            // action.
            self->Dismiss();
            next();
        });
    });
}

void Win::GoOn() {
    Player& player = *Player::player;
    if (const auto level = NextToPlay({player.vol, player.lvl})) {
        player.curCityVol = level->volumeId;
        player.curCityLvl = level->sceneNumber;
        player.UnlockLevel(FreePlay::RecordId(level->volumeId, level->sceneNumber));
        player.needSave = true;
        FreePlay::Start(level->volumeId, level->sceneNumber);
    } else {
        World::Current().LoadScene("game");
    }
    // Once the next scene is up: this one's message window would go before it is seen.
    World::Current().Post(RatePrompt::AskAfterLevel);
}

void Win::Build() {
    using namespace ui;
    Node& root = Modal("win", kWindows);
    Win& window = root.Add<Win>();
    Node& panel = Panel(root, {0, -20, 1000, 660}, "victory");
    window.starsContainer = Group(panel, "starsContainer", {0, 110});
    for (size_t i = 0; i < window.stars.size(); ++i) {
        // The middle star sits 24 higher, with its neighbours 220 to either side.
        const Place place{(float(i) - 1) * 220, i == 1 ? 24.F : 0.F, 200, 200};
        Art(*window.starsContainer, "socket", "icons/star-empty", place);
        window.stars[i] = Art(*window.starsContainer, "star", "icons/star", place);
    }
    window.score = Label(panel, "score", {0, -60, 800, 80}, {56});
    window.menu = TextButton(panel, "menu", "tomap", {-215, -205, 400, 116}, "blue");
    window.continueGame = TextButton(panel, "continueGame", "continue", {215, -205, 400, 116});
}
