/*
 * Drives the match screen's intro windows, result pictures and checkmark. BeginIntro puts the
 * windows at the far end of their travel; repeated calls of ShowIntro then ease them in, and
 * WithdrawIntro eases them out again. Fades also advance a little per call, whereas the checkmark
 * runs as a routine in fixed steps.
 */
#include "play/match/match_screen.h"

#include "core/audio/audio_manager.h"
#include "core/localized_string.h"

namespace {

constexpr float kSmallestCheckmark = 0.3F;
constexpr float kCheckmarkStep = (1 - kSmallestCheckmark) * kFixedStep;

}  // namespace

float easeInOutBack(float x) {
    constexpr float kOvershoot = 2.5949094F;
    const float a = x < 0.5F ? 2 * x : 2 * x - 2;
    const float y =
        x < 0.5F ? a * a * ((kOvershoot + 1) * a - kOvershoot) : a * a * ((kOvershoot + 1) * a + kOvershoot) + 2;
    return std::max(0.F, y / 2);
}

void MatchScreen::Result::FadeIn() const {
    canvas->Show();
    // A full fade in takes half a second, and the fade out half of that.
    canvas->SetOpacity(canvas->Opacity() + 2 * FrameTime());
}

void MatchScreen::Result::FadeOut() const {
    canvas->SetOpacity(canvas->Opacity() - 4 * FrameTime());
    if (canvas->Opacity() == 0) canvas->Hide();
}

void MatchScreen::HideAll() const {
    for (const Result& result : {victory, defeat}) {
        result.canvas->Hide();
        result.canvas->SetOpacity(0);
    }
    checkmark->Hide();
    checkmark_back->Hide();
    HideIntro();
}

Node& MatchScreen::NewSlot() const {
    Node& slot = slotTemplate->Instantiate(*slotTemplate->Parent());
    // World y grows upwards, so this is a little above the middle: 600 on a screen 1020 high.
    slot.SetWorldPosition({ScreenCentre().x, Screen().y / 1.7F});
    return slot;
}

void MatchScreen::BeginIntro(const Level& level, int levelIndex) const {
    locationWindow->position = defaultLocationWindowPos + Vec2{0, locationTravel};
    descWindow->position = defaultDescWindowPos - Vec2{0, descTravel};
    locationWindow->Show();
    descWindow->Show();
    locationName->text =
        Localize("country_" + level.prefix) + ", " + Localize(fmt::format("scene_ho{}_name", level.sceneNumber));
    locationLevelId->SetNumber(levelIndex + 1);
}

void MatchScreen::ShowIntro(int roundId, const RoundInfo& info, int participants, float countdown, float step) const {
    descWindow->Show();
    locationWindow->Show();
    EaseIntro(false, step);
    // The fraction is cut, so 3.9 seconds show as 3.
    status->text = fmt::format("{} {}{}", Localize("roundwillstartin"), int(countdown), Localize("secshort"));
    round->text = fmt::format("{} {}", Localize("round"), roundId + 1);
    for (int mode = 0; const Handle<Node>& picture : modes) picture->SetShown(mode++ == info.mode);
    // Modes count from 0 but their texts from 1: mode 0 reads "mode1".
    modeDesc->text = Localize(fmt::format("mode{}", info.mode + 1));
    personcount->SetNumber(participants);
    itemcount->SetNumber(info.count);
}

void MatchScreen::WithdrawIntro(float step) const {
    EaseIntro(true, step);
}

void MatchScreen::EaseIntro(bool away, float step) const {
    // A step of 0.1 covers 40% of the remaining way; from 0.25 on the windows land at once,
    // without overshooting.
    const float share = std::min(1.F, 4 * step);
    const Vec2 desc = defaultDescWindowPos - Vec2{0, away ? descTravel : 0};
    const Vec2 location = defaultLocationWindowPos + Vec2{0, away ? locationTravel : 0};
    descWindow->position += (desc - descWindow->position) * share;
    locationWindow->position += (location - locationWindow->position) * share;
}

void MatchScreen::HideIntro() const {
    descWindow->Hide();
    locationWindow->Hide();
}

void MatchScreen::ScaleCheckmark(float progress) const {
    checkmark_back->Scaled(easeInOutBack(progress));
    // The mark itself follows in the second half, with its own run from 0 to 1: a progress of 0.75
    // gives it 0.5.
    if (progress <= 0.5F) return;
    checkmark->Show();
    checkmark->Scaled(easeInOutBack((progress - 0.5F) * 2));
}

Routine MatchScreen::AnimateCheckmark(Action done) const {
    AudioManager::Sfx("win");
    checkmark_back->Show();
    checkmark_back->BringToFront();
    // The eased scale is still 0 here, so starting at 0.3 skips most of the stretch in which
    // nothing would show. For the same reason the way back can stop at this value.
    float progress = kSmallestCheckmark;
    while (progress < 1) {
        // Reaches full opacity at a progress of 0.5, just as the mark begins to grow.
        checkmark_back->SetOpacity(2 * progress);
        progress = std::min(progress + kCheckmarkStep, 1.F);
        ScaleCheckmark(progress);
        co_await FixedStep{};
    }
    co_await Seconds{1};
    while (progress > kSmallestCheckmark) {
        checkmark_back->SetOpacity(2 * progress);
        progress -= kCheckmarkStep;
        ScaleCheckmark(progress);
        co_await FixedStep{};
    }
    checkmark_back->Hide();
    checkmark->Hide();
    // Called last, when both parts are hidden again, so whatever follows starts on a clear screen.
    done();
}
