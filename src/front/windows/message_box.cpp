/*
 * Shows messages in a single reused window. Both forms of Show pass through Present, which opens
 * the window and resets texts, buttons and size, and then attach their own actions.
 */
#include "front/windows/message_box.h"

#include "core/localized_string.h"

void MessageBox::Start() {
    okDefaultPosition = ok->GetNode().position;
    // Halfway between the two buttons, for a message with OK alone.
    okCenterPosition = (okDefaultPosition + cancel->GetNode().position) / 2;
    SetShown(false);
    for (const Handle<Node>& extra : {cup, newLevel, tournament}) extra->Hide();
}

void MessageBox::Show(const std::string& text, bool showCancel, Action okAction, Action cancelAction) {
    Present(text, "msgboxok", "cancel", showCancel);
    ok->onClick.Set([this] { OK(); });
    ok->onClick.Add(std::move(okAction));
    // Must follow Present, whose Set on this button would drop the action again.
    cancel->onClick.Add(std::move(cancelAction));
}

void MessageBox::Show(const std::string& ttext, Action action, const std::string& tok, const std::string& tcancel,
                      bool showCancel) {
    Present(ttext, tok, tcancel, showCancel);
    ok->onClick.Set(std::move(action));
    ok->onClick.Add([this] { OK(); });
}

void MessageBox::Present(const std::string& text, const std::string& okKey, const std::string& cancelKey,
                         bool showCancel) {
    Open();
    message->text = Localize(text);
    okText->text = Localize(okKey);
    cancelText->text = Localize(cancelKey);
    cancel->onClick.Set([this] { OK(); });
    cancel->SetShown(showCancel);
    ok->GetNode().position = showCancel ? okDefaultPosition : okCenterPosition;
    // Reads which extra panels are shown, so a caller must show its panel before calling Show.
    FitToPanels();
    Dim();
}
