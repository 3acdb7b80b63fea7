/*
 * Runs the profile and settings window. Start wires the controls once, while Show refreshes them
 * at each opening and remembers the name and avatar for Cancel. Edits go straight into the cloud
 * variables, and settings go into the player or the preferences, after which ShowSettings redraws
 * the marks from the stored values.
 */
#include "front/windows/options.h"

#include "core/audio/audio_manager.h"
#include "core/cloud/cloud_variables.h"
#include "core/data/data.h"
#include "core/player/player.h"
#include "core/ui/theme.h"

namespace {

constexpr const char* kCloudSave = "CloudSave";

std::string DefaultName(int avatar) {
    return std::string(Data::names().Item(avatar).player);
}

void ToggleCloudSave() {
    // Any stored value but 1, a missing one included, counts as off and is switched on.
    const bool on = Prefs().GetInt(kCloudSave) != 1;
    Prefs().Set(kCloudSave, int(on));
    if (on) {
        CloudVariables::Store().Initialize(true, true, true);
    } else {
        CloudVariables::Store().SignOut();
    }
}

}  // namespace

int Options::LangToID(const std::string& lang) {
    const auto* found = std::ranges::find(kLanguages, lang);
    // An unknown language becomes id 0, which is "en"; IDToLang does the same for an id out of
    // range.
    return found == kLanguages.end() ? 0 : int(found - kLanguages.begin());
}

std::string Options::IDToLang(int id) {
    return kLanguages[id >= 0 && id < std::ssize(kLanguages) ? size_t(id) : 0];
}

void Options::Start() {
    close->onClick.Add([this] { Cancel(); });
    editName->onClick.Add([this] { avatarName->Focus(); });
    avatarName->onEndEdit.Add([](const std::string& name) { CloudVariables::Name.SetIfChanged(name); });
    for (size_t tab = 0; tab < tabs.size(); ++tab) tabButtons[tab]->onClick.Add([this, tab] { OpenTab(tab); });
    for (int id = 0; const Handle<Node>& avatar : avatars) {
        // The capture copies the index before it is raised, so each button keeps its own number.
        avatar->Get<Button>().onClick.Add([this, id = id++] { SelectAvatar(id); });
    }
    for (int id = 0; const Handle<Button>& icon : langIcons) {
        ChangeSetting(
            *icon, [id = id++] { Player::player->lang = IDToLang(id); }, true);
    }
    ChangeSetting(
        *sound, [] { Player::player->FlipSfx(); }, true);
    ChangeSetting(
        *music, [] { Player::player->FlipMusic(); }, false);
    ChangeSetting(*cloudsave, ToggleCloudSave, true);
    CloudVariables::Store().onNewValues.Add(*this, [this](const std::vector<std::string>& keys) { TakeMerged(keys); });
    SetShown(false);
}

// A name or avatar that another device chose later is shown, and is what the close button goes back to.
void Options::TakeMerged(const std::vector<std::string>& keys) {
    // A hidden window needs no refresh, since Show reads the current values when it opens.
    if (!GetNode().IsShown()) return;
    if (std::ranges::count(keys, CloudVariables::Name.key) > 0) {
        prevName = CloudVariables::Name.Get();
        avatarName->SetValue(prevName);
    }
    if (std::ranges::count(keys, CloudVariables::Avatar.key) > 0) {
        prevAvatar = ChosenAvatar();
        MarkAvatar(prevAvatar);
    }
}

void Options::ChangeSetting(Button& button, Action change, bool requestSave) {
    OnPress(button, [this, change = std::move(change), requestSave] {
        change();
        // The flag is only ever raised here, so a change that asks for no save leaves an earlier
        // request standing.
        Player::player->needSave |= requestSave;
        ShowSettings();
    });
}

void Options::Show(const Action& action, Tab tab) {
    // An empty name is what marks a first run. It must be read before the default name is stored
    // below.
    const bool firstRun = CloudVariables::Name.Get().empty();
    close->SetShown(!firstRun);
    white->SetOpacity(1);
    white->SetShown(firstRun);
    GetNode().Get<Image>().color = firstRun ? kClear : ui::kDimmed;
    if (firstRun) {
        // The avatar comes first because the default name is looked up by it.
        CloudVariables::Avatar.SetIfChanged(Dice().Int(0, kPlayerAvatars));
        CloudVariables::Name.SetIfChanged(DefaultName(ChosenAvatar()));
    }
    // Taken after the first-run defaults are in place, so Cancel has a name to go back to.
    prevName = CloudVariables::Name.Get();
    prevAvatar = ChosenAvatar();
    avatarName->SetValue(prevName);
    SelectAvatar(prevAvatar);
    // Scrolls the row by one pitch of 150 per avatar: avatar 0 gives 300, avatar 2 gives 0 and
    // avatar 4 gives -300.
    avatarsContent->position = {300 - 150 * float(prevAvatar), 0};
    OpenTab(tab);
    ShowSettings();
    for (const Handle<Button>& button : {accept, accept1}) {
        // Set drops the action of the previous opening, which would otherwise run again. The
        // window is dismissed before the new action runs.
        button->onClick.Set([this] { OK(); });
        button->onClick.Add(action);
    }
    Open();
}

void Options::SelectAvatar(int id) {
    // A name that the player has not changed follows the avatar.
    if (id != ChosenAvatar() && CloudVariables::Name.Get() == DefaultName(ChosenAvatar())) {
        CloudVariables::Name.Set(DefaultName(id));
        avatarName->SetValue(DefaultName(id));
    }
    CloudVariables::Avatar.SetIfChanged(id);
    MarkAvatar(id);
}

void Options::MarkAvatar(int id) const {
    for (int i = 0; const Handle<Node>& avatar : avatars) avatar->Get<Image>("check").enabled = i++ == id;
}

void Options::OpenTab(size_t tab) const {
    for (size_t i = 0; i < tabs.size(); ++i) {
        tabs[i]->SetShown(i == tab);
        tabButtons[i]->GetNode().Get<Image>().color = i == tab ? kWhite : ui::kGrey;
    }
}

void Options::ShowSettings() const {
    const Player& player = *Player::player;
    for (int id = 0; const Handle<Node>& mark : langSelection) mark->SetShown(id++ == LangToID(player.lang));
    checkerSound->SetShown(player.sfx);
    checkerMusic->SetShown(player.music);
    cloudsaveCheck->SetShown(Prefs().GetInt(kCloudSave) == 1);
}

void Options::OK() {
    DismissByButton();
    Player::player->needSave = true;
}

void Options::Cancel() {
    DismissByButton();
    // Puts back the values from the opening, or the later ones that TakeMerged took over from
    // another device.
    CloudVariables::Name.SetIfChanged(prevName);
    CloudVariables::Avatar.SetIfChanged(prevAvatar);
}

void Options::Update() {
    // Fades out the cover that Show makes opaque, and hides it once nothing of it is left.
    white->SetOpacity(white->Opacity() - FrameTime());
    if (white->Opacity() == 0) white->Hide();
}
