/*
 * Plays promotional videos in two places: OurGames loops one in a corner banner, and CrossPromo
 * runs one full screen. In both, Show stops the running routine and starts Play, which waits for
 * the video to be prepared before playing it. CrossPromo's buttons steer its routine through
 * dismissed_, which Play checks at each fixed step.
 */
#include "services/promo/promo_videos.h"

#include "core/build_settings.h"
#include "core/player/player.h"
#include "core/ui/kit.h"

using namespace ui;

namespace {

constexpr const char* kInstalls = "menuinstalls";
constexpr int kMostInstalls = 4;
constexpr float kSkippableAfter = 5;  // seconds

}  // namespace

void OurGames::Start() {
    instance = *this;
    container->Hide();
    // With the setting on, the two videos alternate by level count: 4 gives index 0, kTessara, and
    // 5 gives index 1, kDuskmere.
    playerID = Use<RemoteSettings>().GetBool("TessaraPromo")
                   ? size_t(Player::player->levelsPlayCount) % videoPlayer.size()
                   : size_t(kDuskmere);
    text->text = playerID == kTessara ? "Quillmark" : "Duskmere";
    install->onClick.Add([this] {
        const BuildSettings& links = Use<BuildSettings>();
        Use<Application>().OpenUrl(playerID == kTessara ? links.tessaraPage : links.duskmerePage);
        // Counts followed links, not showings; at kMostInstalls Show starts nothing more.
        Prefs().Increase(kInstalls);
        SetShown(false);
    });
}

void OurGames::Show() {
    if (Player::player->levelsPlayCount == 0 || Prefs().GetInt(kInstalls) >= kMostInstalls) return;
    StopRoutines();
    StartRoutine(Play());
}

Routine OurGames::Play() {
    // Hidden until the video plays, so the player does not see an empty banner while it is
    // prepared.
    container->Hide();
    co_await Seconds{2};
    VideoPlayer& video = *videoPlayer[playerID];
    video.Prepare();
    while (!video.IsPrepared()) co_await Seconds{1};
    texture->source = video;
    video.Play();
    container->Show();
}

void OurGames::Build() {
    Node& root = Canvas("ourGames", kWindows);
    OurGames& banner = root.Add<OurGames>();
    // The clips must stand in the order of the Video enum, which is the reverse of OtherGame's
    // Game enum.
    for (size_t id = 0; const char* clip : {"video/tessara.ogv", "video/duskmere.ogv"}) {
        (banner.videoPlayer[id++] = root.AddChild("video").Add<VideoPlayer>(clip))->loop = true;
    }
    Node& panel = Panel(root, {-320, 260, 580, 470, kBottomRight});
    panel.Get<Image>().catchesTaps = true;
    banner.container = panel;
    banner.texture = Group(panel, "texture", {0, 56, 512, 288}).Add<VideoImage>();
    banner.text = Label(panel, "text", {-130, -146, 250, 60}, {38});
    banner.install = TextButton(panel, "install", "install", {130, -148, 250, 96});
}

void CrossPromo::Start() {
    instance = *this;
    GetNode().KeepAcrossScenes();
    SetShown(false);
    install->onClick.Add([] { Use<Application>().OpenUrl(Use<BuildSettings>().duskmerePage); });
    // Only sets the flag; the loop in Play sees it, stops the sound and hides the window.
    skip->onClick.Add([this] { dismissed_ = true; });
}

void CrossPromo::Show(std::function<void(bool)> res) {
    SetShown(true);
    StopRoutines();
    StartRoutine(Play(std::move(res)));
}

Routine CrossPromo::Play(std::function<void(bool)> res) {
    playing = true;
    dismissed_ = false;
    progress->SetFill(0);
    skip->SetShown(false);
    close->SetShown(false);
    // The exchange lets res run once even if the button is pressed again. It runs before Play
    // resumes, so playing is still true inside it. Set also drops the callback of an earlier Show.
    close->onClick.Set([this, res] {
        if (!std::exchange(dismissed_, true) && res) res(true);
    });
    videoPlayer->Prepare();
    while (!videoPlayer->IsPrepared()) co_await Seconds{1};

    videoPlayer->Play();
    if (Player::player->sfx) audioSource->Play();
    Node& bar = *progress->GetNode().Parent();
    bar.Show();
    while (videoPlayer->IsPlaying() && !dismissed_) {
        // The skip button needs both no callback and five seconds of video; with res it stays
        // hidden to the end.
        skip->SetShown(!res && videoPlayer->Time() >= kSkippableAfter);
        // The bar shows the played share: 6 seconds of a 30-second video fill 0.2.
        progress->SetFill(videoPlayer->Time() / videoPlayer->Length());
        co_await FixedStep{};
    }
    bar.Hide();
    skip->SetShown(false);
    // After a skip dismissed_ is already true, so the wait below ends at once and the window goes.
    // After a full run it waits for the close button.
    close->SetShown(true);
    while (!dismissed_) co_await FixedStep{};

    audioSource->Stop();
    playing = false;
    SetShown(false);
}

void CrossPromo::Build() {
    Node& root = Canvas("crossPromo", kSystemSheet);
    Backdrop(root, kBlack);
    CrossPromo& window = root.Add<CrossPromo>();
    window.videoPlayer = root.Add<VideoPlayer>("video/duskmere.ogv");
    window.audioSource = root.Add<AudioSource>("sound/jingles/advert.ogg");
    window.texture = Group(root, "texture", {0, 50, 1600, 900}).Add<VideoImage>();
    window.texture->source = window.videoPlayer;
    window.progress = Bar(root, "progress", {-200, -470, 1200, 28});
    window.install = TextButton(root, "install", "install", {630, -470, 340, 110});
    // Skip and close share one place, so Play hides the first before it shows the second.
    window.skip = IconButton(root, "skip", "skip", {-80, -80, 110, 110, kTopRight});
    window.close = IconButton(root, "close", "close", {-80, -80, 110, 110, kTopRight});
}
