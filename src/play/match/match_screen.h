#pragma once

#include <array>

#include "core/data/data.h"
#include "core/player/player.h"

struct RoundInfo {
    int mode;   // a RoundMode
    int count;  // objects to find
};

// A curve that backs off before it starts and overshoots before it ends.
float easeInOutBack(float x);

// What the match controller shows above the curtain: the slots, the round intro, the result and the check mark.
// The controller decides when.
class MatchScreen {
public:
    // The panel of a victory or of a defeat.
    struct Result {
        Handle<Node> canvas;
        Handle<Button> close, proceed;

        bool TakesPresses() const { return canvas->Opacity() >= 1; }
        void FadeIn() const;
        void FadeOut() const;
    };

    Result victory, defeat;
    Handle<Node> connecting;

    void Build(Node& root);
    void HideAll() const;

    Node& NewSlot() const;

    // The intro's windows start off the screen. `step` is in timeline seconds.
    void BeginIntro(const Level& level, int levelIndex) const;
    void ShowIntro(int roundId, const RoundInfo& info, int participants, float countdown, float step) const;
    void WithdrawIntro(float step) const;
    void HideIntro() const;

    // Grows, holds and shrinks for a second each, then calls `done`.
    Routine AnimateCheckmark(Action done) const;

private:
    void BuildSlot(Node& root);
    void BuildIntro(Node& root);
    void EaseIntro(bool away, float step) const;
    void ScaleCheckmark(float progress) const;

    Handle<Node> slotTemplate, descWindow, locationWindow, checkmark, checkmark_back;
    Vec2 defaultDescWindowPos, defaultLocationWindowPos;
    // How far each window travels from its rest to beyond its edge of the screen, in its parent's units.
    float descTravel = 0, locationTravel = 0;
    Handle<Text> round, status, itemcount, personcount, modeDesc, locationLevelId, locationName;
    std::array<Handle<Node>, kRoundModes> modes;
};
