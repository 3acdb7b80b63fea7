/*
 * Drives the overlay during a round and ties the picture to the list, the misclicks, the menu and
 * the side panel. The picture reports finds through AddBonus and misses through AddWrong; the
 * other way, the hint and zoom buttons take coins and then act on the picture through
 * HiddenObjectScene::ho. Update takes the picture into the clipping frame, fits the layout to the
 * screen and refreshes the parts. A return from the background starts a countdown, after which a
 * long absence forfeits the match.
 */
#include "play/picture/ho_interface.h"

#include "core/audio/audio_manager.h"
#include "core/cloud/cloud_variables.h"
#include "front/shop/bank.h"
#include "play/match/matchmaking.h"
#include "play/picture/effects.h"
#include "play/tournament/lock_out.h"
#include "services/analytics/sdks.h"

namespace HO {
namespace {

std::string ZoomKey() {
    return World::Current().SceneName() + "_zoom";
}

void SendLevelEvent(const char* name) {
    SendEvent(name + std::to_string(Matchmaking::instance->MatchmakeLevel));
}

}  // namespace

void HOInterface::Start() {
    const Node& overlay = GetNode();
    gui = *this;
    sidePanel_.Start(*gameBotFrame, *gameBotContent);
    misclicks_.Start(overlay);
    menu_.Start(overlay);
    list_.Start(overlay.Child("panel"));

    frame = overlay.Child("panel/frame");
    bonus = overlay.Child("bonus");
    hint = overlay.Child("hint");
    // The bonus and the hint ring are templates. They stay hidden, and AddBonus and HintNowFnc
    // make copies of them.
    bonus->Hide();
    hint->Hide();
    // Two nodes are called "hint": this one in the panel is the button, the one directly under the
    // overlay is the ring.
    hintbg = overlay.Child("panel/hint");
    hintbg->Get<Button>().onClick.Add([this] { HintFnc(); });
    priceTag = overlay.Child("panel/notimer/pricetag");
    zoomIcon = overlay.Get<Image>("panel/notimer/icon");
    priceTag->SetShown(Prefs().GetInt(ZoomKey()) != 1);
    OnPress(overlay.Get<Button>("panel/notimer"), [this] { ToggleZoom(); });
    ColourRoundLabels();
    // Once now, so that not even the first frame shows the picture outside its frame.
    Update();
}

void HOInterface::ColourRoundLabels() const {
    const bool inMatch = Matchmaking::RunningRound() != nullptr;
    for (int round = 0; round < kRoundModes; ++round) {
        // roundId counts from 0, while the labels are named from 1.
        const bool current = inMatch && round == Matchmaking::instance->roundId;
        GetNode().Get<Text>(fmt::format("round/{}", round + 1)).color = {0.8F, 0.8F, 0.7F, current ? 1 : 0.2F};
    }
    GetNode().Child("round").SetShown(inMatch);
}

void HOInterface::Update() {
    CheckTimeAway();
    misclicks_.Update();
    PulseHint(sidePanel_.UpdateBotFrames(false));
    if (HiddenObjectScene* picture = HiddenObjectScene::ho.Get();
        picture && picture->GetNode().Parent() != frame.Get()) {
        picture->GetNode().SetParent(*frame);
        // This gives the picture its base scale and centres it in its new parent.
        picture->Zoom(true);
    }
    FitToScreen();
    ShowZoomDirection();
    list_.Update();
}

void HOInterface::OnBackground(bool away) {
    // The clock needs a moment to catch up.
    if (!away) checkPause = 2;
}

void HOInterface::CheckTimeAway() {
    if (checkPause <= 0) return;
    checkPause -= FrameTime();
    // The check happens once, in the frame in which the countdown runs out. Without a running
    // round or a received time it is dropped until the next return.
    if (checkPause > 0 || !Matchmaking::RunningRound() || !Matchmaking::TimeRecieved()) return;
    const auto heartbeat = LockOut::Start();
    if (!heartbeat) return;
    // An absence of exactly kLength already fails the match. A shorter one starts the lock-out
    // anew.
    if (*heartbeat + LockOut::kLength <= Matchmaking::currentTime()) {
        Matchmaking::instance->FailSilent(false);
        LockOut::Lift();
    } else {
        LockOut::StartNow();
    }
}

void HOInterface::AddWrong() {
    menu_.Hide();
    misclicks_.Add();
}

void HOInterface::AddBonus(Vec2 pos, int amount) {
    menu_.Hide();
    // A find ends the row of misclicks, so only misses without a find between them add up to a
    // strike.
    misclicks_.Forgive();
    Node& popUp = bonus->Instantiate(GetNode());
    popUp.SetWorldPosition(pos);
    popUp.Get<Text>("text").text = fmt::format(" {}", amount);
}

// Two seconds in every seven, or five in every eight while an opponent is about to finish.
void HOInterface::PulseHint(bool danger) {
    // If danger begins during a rest that has already lasted over three seconds, the pulse starts
    // at once.
    if (blinkHint < (danger ? -3.F : -5.F)) blinkHint = danger ? 5 : 2;
    blinkHint -= FrameTime();
    // The sine is 0 at whole seconds, so a pulse from 5 or 2 down to 0 starts and ends without a
    // jump. At its peak of 0.3 the button is 1.15 times as large and tinted green.
    const float pulse = blinkHint > 0 ? 0.3F * std::abs(std::sin(kPi * blinkHint)) : 0;
    hintbg->Scaled(1 + pulse / 2).Get<Image>().color = {1 - pulse, 1, 1 - pulse};
}

void HOInterface::HintFnc() {
    // Hints that the player owns turn into their price.
    if (const int owned = CloudVariables::Hints.Get(); owned > 0) {
        CloudVariables::Hints.Set(0);
        // Three owned hints become 30 coins. The product is taken in 64 bits and then limited, so
        // a huge number of hints cannot overflow.
        CloudVariables::Earn(SaturatingAdd(0, 1LL * owned * kHintPrice));
    }
    // This only compares; the coins are taken in HintNowFnc, once there is an object to point at.
    if (CloudVariables::Coins.Get() >= kHintPrice) {
        HintNowFnc();
    } else {
        SendEvent("NoHints");
        Bank::instance->Show();
    }
}

void HOInterface::HintNowFnc() {
    SendLevelEvent("Hint");
    blinkHint = 0;
    HiddenObjectScene::ho->Zoom(true);
    std::vector<Node*> candidates = ListedObjects();
    // Found objects are still listed during their animation, and a hint for one of them would be
    // wasted.
    std::erase_if(candidates, [](const Node* object) { return object->TryGet<FoundObject>() != nullptr; });
    // The order matters: with no object left, nothing is spent.
    if (candidates.empty() || !CloudVariables::TrySpend(kHintPrice)) return;

    Node& object = *Dice().Pick(candidates);
    // Neither side is less than half the other, so that thin objects get a visible ring. An object
    // of 200 x 40 gives 200 and 100, hence a ring of 400 x 200.
    const float width = std::max(object.size.x, object.size.y / 2), height = std::max(object.size.y, width / 2);
    // The ring becomes a sibling of the object, so it shares its coordinates and follows the
    // picture when that is panned or zoomed.
    Node& ring = hint->Instantiate(*object.Parent());
    ring.At(object.position.x, object.position.y).Sized(2 * width, 2 * height).Get<Hint>().hintObject = object;
    AudioManager::Sfx("hint");
}

// A plus while a press zooms in, a minus while it zooms out. Hints and new rounds zoom out too.
void HOInterface::ShowZoomDirection() const {
    const HiddenObjectScene* picture = HiddenObjectScene::ho.Get();
    const Sprite& look = picture && picture->IsZoomed() ? zoomOutLook : zoomInLook;
    if (zoomIcon->sprite.name != look.name) zoomIcon->sprite = look;
}

// Each picture's zoom is bought once.
void HOInterface::ToggleZoom() const {
    if (Prefs().GetInt(ZoomKey()) == 0) {
        if (!CloudVariables::TrySpend(kZoomPrice)) {
            Bank::instance->Show();
            return;
        }
        // This is stored only after the coins were taken, and from then on the button toggles for
        // free.
        Prefs().Set(ZoomKey(), 1);
        SendLevelEvent("Zoom");
    }
    priceTag->Hide();
    HiddenObjectScene::ho->Zoom(false);
}

}  // namespace HO
