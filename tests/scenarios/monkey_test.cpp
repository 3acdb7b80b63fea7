// Seeded random input. EMBERQUAY_MONKEY_MINUTES sets the game time of each seed; CI leaves it short.
#include "support/game_test.h"

using namespace testing;

namespace {

class Monkey : public GameTest, public WithParamInterface<int> {
protected:
    Vec2 AnyPoint() { return Vec2{dice.Real(0, 1), dice.Real(0, 1)} * Screen(); }

    // One roll picks the kind of input, and the width of each band is its weight: 250 for buttons,
    // 430 for listed objects and so on. A band with nothing to tap falls through, so a roll of 100
    // with no button on screen goes to a listed object instead.
    void Act() {
        using enum InputEvent::Type;
        const int roll = dice.Int(0, 1000);
        if (auto buttons = playtest::Buttons(); roll < 250 && !buttons.empty()) {
            driver->Tap(dice.Pick(buttons).point);
        } else if (auto listed = Listed(); roll < 680 && !listed.empty()) {
            if (const auto point = playtest::PointOf(dice.Pick(listed))) driver->Tap(*point);
        } else if (roll < 780) {
            driver->Tap(AnyPoint());
        } else if (roll < 840) {
            driver->Drag(AnyPoint(), AnyPoint());
        } else if (roll < 870) {
            driver->Send({.type = kWheel, .point = AnyPoint(), .notches = dice.Real(-9, 9)});
        } else if (roll < 950) {
            const std::array<InputEvent, 6> keys = {{{kBack},
                                                     {kBackspace},
                                                     {kEnter},
                                                     {kPress, AnyPoint()},
                                                     {.type = kText, .text = "é名 \xff"},
                                                     {.type = kLetter, .text = "t"}}};
            driver->Send(dice.Pick(keys));
        } else if (roll < 985) {
            const std::array<double, 6> jumps = {-3 * kDay, -90, 200, 11 * kMinute, kDay, 8 * kDay};
            // Even rolls make the jump while the game is in the background, odd ones while it is
            // in front.
            driver->SetInBackground(roll % 2 == 0);
            driver->MoveClock(dice.Pick(jumps));
            driver->SetInBackground(false);
        } else if (roll < 997) {
            World::Current().Resize({dice.Real(480, 3840), dice.Real(270, 2160)});
        } else {
            Launch();
        }
        Wait(dice.Real(0, 0.5F));
        World::Current().Draw();
    }

    // Does what a player would to get back to the map with nothing over it.
    bool FindTheWayOut() {
        // Act may have left another window size, so the normal one is put back first.
        World::Current().Resize(options.screen);
        for (int step = 0; step < 200; ++step) {
            Wait(0.7);
            if (Scene() == "game" && CanTap("play")) return true;
            if (const auto chest = playtest::PointOf("content/open"); chest && !CanTap("ok") && !CanTap("accept"))
                driver->Tap(*chest);
            for (const char* button :
                 {"leave", "buy", "ok", "accept", "accept1", "close", "closeButton", "quit", "settings"}) {
                // A step taps at most one button of this list, the first that can be tapped, and
                // none once the map is free, where settings would only open another window.
                if (!CanTap(button) || (Scene() == "game" && CanTap("play"))) continue;
                Tap(button);
                break;
            }
        }
        return false;
    }

    Random dice{uint32_t(GetParam())};
};

TEST_P(Monkey, NeverCrashesTheGameOrGetsStuck) {
    const char* minutes = std::getenv("EMBERQUAY_MONKEY_MINUTES");
    constexpr int kActsAMinute = 200;
    options.seed = uint32_t(GetParam());
    Launch();
    // Each pass covers 3 minutes, so 6 gives two passes and 7 gives three.
    for (int minute = minutes ? std::stoi(minutes) : 6; minute > 0; minute -= 3) {
        for (int act = 0; act < 3 * kActsAMinute; ++act) Act();
        // Act types a byte that is not valid UTF-8; replace keeps dump from throwing on it.
        ASSERT_TRUE(FindTheWayOut()) << playtest::State().dump(-1, ' ', false, Json::error_handler_t::replace);
        ASSERT_GE(Coins(), 0);
        Back();
        // On the free map the back key must open a window with a cancel button. The next pass
        // starts with that window open.
        ASSERT_TRUE(CanTap("cancel")) << "the back key is dead";
        log.text.clear();
    }
}

// Range leaves out its end, so the seeds are 1 to 4.
INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, Range(1, 5));

}  // namespace
