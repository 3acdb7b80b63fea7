/*
 * Plays an advert from the game's own assets and reports on it through the ad SDK's events.
 * Loading checks that the video is there and marks the type as ready; showing uses that mark up
 * and puts a sheet over the game. The sheet builds its nodes, starts the video and watches it
 * until it stops or the player leaves, and both ways lead through one closing step.
 */
#include "platform/standins/house_ads.h"

#include "core/player/player.h"
#include "core/ui/kit.h"

namespace platform {
namespace {

using Larkspan::AdSdk;
using Larkspan::AdType;

constexpr const char* kVideo = "video/advert.ogv";

// The ad layer asks again the moment a load fails, so the failure has to take its time.
constexpr float kPauseBeforeFailure = 10;

class AdvertSheet : public Component {
public:
    // The events are held by reference and must outlive the sheet.
    AdvertSheet(AdSdk::Events& events, bool rewarded) : events_(events), rewarded_(rewarded) {}

    void Awake() override {
        using namespace ui;
        Node& root = GetNode();
        root.KeepAcrossScenes();
        Backdrop(root, kBlack);
        video_ = root.Add<VideoPlayer>(kVideo);
        jingle_ = root.Add<AudioSource>("sound/jingles/advert.ogg");
        Node& screen = Backdrop(Group(root, "advert", {0, 50, 1600, 900}), kClear).GetNode();
        screen.Add<VideoImage>().source = video_;
        screen.Add<Button>().onClick.Add([this] { events_.clicked(); });
        progress_ = Bar(root, "progress", {0, -436, 1600, 24});
        if (rewarded_) KeyLabel(root, "watchtoend", {0, -492, 1600, 56}, {38, kWhite});
        Button& leave = IconButton(root, "leave", "close", {-80, -80, 110, 110, kTopRight});
        // Leaving early reports the advert as hidden but gives no reward, which only Update does.
        leave.onClick.Add([this] { End(events_.hidden); });
        CurrentInput().RouteBackTo(leave);
    }

    void Start() override {
        video_->Prepare();
        // A video that is not ready straight after Prepare counts as failed, and the displayed
        // event is not sent for it.
        if (!video_->IsPrepared()) {
            End(events_.failedToDisplay);
            return;
        }
        video_->Play();
        Use<Audio>().MuteLoops(true);
        if (Player::player->sfx) jingle_->Play();
        events_.displayed();
    }

    void Update() override {
        progress_->SetFill(video_->Time() / video_->Length());
        if (video_->IsPlaying()) return;
        // The reward is reported before the advert is hidden, so a listener to the second event
        // already knows of the first.
        if (rewarded_) events_.rewardReceived();
        End(events_.hidden);
    }

private:
    void End(const Event<>& outcome) {
        jingle_->Stop();
        Use<Audio>().MuteLoops(false);
        SetShown(false);
        GetNode().Destroy();
        // Comes last, when the sound is restored and the sheet is on its way out, so that
        // listeners find the game as it was.
        outcome();
    }

    AdSdk::Events& events_;
    bool rewarded_;
    Handle<VideoPlayer> video_;
    Handle<AudioSource> jingle_;
    Handle<Image> progress_;
};

}  // namespace

void HouseAds::Initialize(const std::string& /*sdkKey*/, Privacy /*privacy*/) {
    World::Current().Post([this] { initialized(); });
}

void HouseAds::Load(AdType type, const std::string& /*unitId*/) {
    if (!Use<Files>().HasAsset(kVideo)) {
        LogWarning("The asset {} is missing, so there is no advert", kVideo);
        World::Current().Post([this, type] { EventsOf(type).loadFailed(); }, kPauseBeforeFailure);
        return;
    }
    // Success is posted as well, and the type is marked ready before its listeners hear of it.
    World::Current().Post([this, type] {
        ready_.insert(type);
        EventsOf(type).loaded();
    });
}

void HouseAds::Show(AdType type, const std::string& /*unitId*/) {
    // One load serves one showing; the next needs a new Load to be ready again.
    ready_.erase(type);
    ui::Canvas("advertSheet", ui::kSystemSheet).Add<AdvertSheet>(EventsOf(type), type == AdType::Rewarded);
}

}  // namespace platform
