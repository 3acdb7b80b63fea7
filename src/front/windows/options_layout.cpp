/*
 * Builds the profile and settings window with its two pages. Build makes the frame and the tab
 * buttons, then hands each page to its own method, which fills the handles that the window's other
 * code works with. Nothing is wired to the buttons here; Start does that.
 */
#include "core/ui/kit.h"
#include "front/windows/options.h"

using namespace ui;

namespace {

// Shared by the accept buttons of both pages, so that OK stays in place when the tab changes.
constexpr Place kAcceptPlace{0, -285, 420, 120};

}  // namespace

void Options::Build() {
    Node& root = Modal("options", kProfile);
    Options& window = root.Add<Options>();
    Node& panel = Panel(root, {0, -30, 1300, 800});
    window.close = CloseButton(panel);
    window.tabButtons[kProfileTab] = TextButton(panel, "profileTab", "profile", {-230, 0, 440, 116, kTop}, "orange");
    window.tabButtons[kSettingsTab] = TextButton(panel, "settingsTab", "options", {230, 0, 440, 116, kTop}, "orange");
    // The assignment stores the page for OpenTab and passes the same node on to be filled.
    window.BuildProfileTab(*(window.tabs[kProfileTab] = Group(panel, "profilePage")));
    window.BuildSettingsTab(*(window.tabs[kSettingsTab] = Group(panel, "settingsPage")));
    window.white = root.AddChild("white").Stretched().Add<Image>().GetNode();
}

void Options::BuildProfileTab(Node& page) {
    KeyLabel(page, "welcome", {0, 270, 900, 70}, {48});
    avatarName = Field(page, "avatarName", {0, 160, 720, 116});
    editName = IconButton(page, "editName", "edit", {440, 160, 108, 108});

    constexpr float kWidth = 1130, kPitch = 150;
    Node& well = Art(page, "well", "inset", {0, -60, kWidth + 30, 220}).GetNode();
    avatarsContent = Scroller(well, "avatars", {0, 0, kWidth, 200}, ScrollView::Axis::kHorizontal).content;
    // Anchored so that the position which Show gives the row puts the chosen avatar in the middle.
    avatarsContent->AnchoredTo({0.5F - 375 / kWidth, 0.5F}).size.x = kPitch * kPlayerAvatars;
    for (size_t i = 0; i < avatars.size(); ++i) {
        const Place place{kPitch * (float(i) + 0.5F), 0, 128, 128, kLeft};
        avatars[i] = ArtButton(*avatarsContent, fmt::format("avatar{}", i), fmt::format("avatars/player-{}", i), place)
                         .GetNode();
        Art(*avatars[i], "check", "avatar-frame-player", {0, 0, 150, 150});
    }
    accept = TextButton(page, "accept", "msgboxok", kAcceptPlace);
}

void Options::BuildSettingsTab(Node& page) {
    Node& well = Art(page, "well", "inset", {0, 225, 1160, 160}).GetNode();
    for (size_t i = 0; i < kLanguages.size(); ++i) {
        // The 3 is the middle index of seven languages, so the flags run from -474 to 474 around
        // the centre. Another number of languages needs another middle.
        const float x = (float(i) - 3) * 158;
        langSelection[i] = Art(well, "selection", "button-green", {x, -4, 154, 128}).GetNode();
        langIcons[i] = ArtButton(well, kLanguages[i], fmt::format("flags/{}", kLanguages[i]), {x, 2});
    }
    // Makes the whole row the button, not just its box, and stores the button and tick through the
    // references passed in.
    const auto row = [&](const char* name, const char* key, float y, Handle<Button>& button, Handle<Node>& check) {
        Node& node = TickRow(page, name, key, {60, y, 600, 84});
        button = node.Add<Button>();
        check = node.Child("check");
    };
    row("sound", "sfx", 72, sound, checkerSound);
    row("music", "music", -32, music, checkerMusic);
    row("cloudsave", "cloudsave", -136, cloudsave, cloudsaveCheck);
    accept1 = TextButton(page, "accept1", "msgboxok", kAcceptPlace);
}
