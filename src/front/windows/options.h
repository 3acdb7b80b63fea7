#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/progress.h"
#include "core/ui/modal_window.h"

// The profile and settings window. Its close button undoes edits of the name and avatar; all else takes effect at once.
class Options : public ModalWindow {
public:
    enum Tab { kProfileTab, kSettingsTab };

    static constexpr std::array kLanguages = {"en", "de", "fr", "nl", "pt", "jp", "ch"};

    static inline Handle<Options> wnd;
    static void Build();

    static int LangToID(const std::string& lang);
    static std::string IDToLang(int id);

    // `action` runs after OK. On a first run, with no name yet, it picks an avatar and a name and has no close button.
    void Show(const Action& action, Tab tab);
    void SelectAvatar(int id);
    void OK();
    void Cancel();

    void Awake() override { wnd = *this; }
    void Start() override;
    void Update() override;

private:
    void BuildProfileTab(Node& page);
    void BuildSettingsTab(Node& page);
    void MarkAvatar(int id) const;
    void TakeMerged(const std::vector<std::string>& keys);
    void OpenTab(size_t tab) const;
    void ShowSettings() const;
    void ChangeSetting(Button& button, Action change, bool requestSave);

    std::array<Handle<Button>, 2> tabButtons;
    std::array<Handle<Node>, 2> tabs;
    std::array<Handle<Button>, kLanguages.size()> langIcons;
    std::array<Handle<Node>, kLanguages.size()> langSelection;
    std::array<Handle<Node>, kPlayerAvatars> avatars;
    Handle<Node> avatarsContent, white, checkerSound, checkerMusic, cloudsaveCheck;
    Handle<TextField> avatarName;
    Handle<Button> close, editName, sound, music, cloudsave, accept, accept1;
    int prevAvatar = 0;
    std::string prevName;
};
