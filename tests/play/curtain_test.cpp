#include "support/game_test.h"

using namespace testing;

namespace {

// On the open map, where nothing else moves the curtain.
class CurtainTest : public GameTest {
protected:
    CurtainTest() { OpenMap(); }

    // An action that notes the game time of each run.
    static engine::Action Note(std::vector<double>& runs) {
        return [&runs] { runs.push_back(World::Current().Time()); };
    }

    static float Cover() {
        const Node& curtain = Root("curtain");
        return curtain.IsShown() ? curtain.Child("back").Opacity() : 0;
    }

    // Runs frames until the curtain is fully closed; answers the game time of that frame.
    double WaitUntilClosed() {
        while (Cover() < 1) Wait(playtest::Driver::kFrame);
        return World::Current().Time();
    }

    std::vector<double> first, second;
};

TEST_F(CurtainTest, ASecondClosingReplacesTheActionThatWaitsForTheFirst) {
    CloudFader::FadeInOut(true, Note(first), true);
    Wait(0.5);
    CloudFader::FadeInOut(true, Note(second), false);
    const double closed = WaitUntilClosed();
    Wait(2);
    EXPECT_THAT(first, IsEmpty());
    ASSERT_THAT(second, SizeIs(1));
    EXPECT_NEAR(second.front() - closed, 0.7, 0.02);
    EXPECT_EQ(Cover(), 1);

    // Once it is on its way, a later call does not stop it.
    CloudFader::FadeInOut(true, Note(first), false);
    Wait(0.1);
    CloudFader::FadeInOut(false, nullptr, false);
    Wait(3);
    EXPECT_THAT(first, SizeIs(1));
    EXPECT_THAT(second, SizeIs(1));
}

TEST_F(CurtainTest, AnOpeningDuringTheWaitLetsTheActionRunBehindTheClosedCurtain) {
    CloudFader::FadeInOut(
        true, [this] { first.push_back(Cover()); }, true);
    const double closed = WaitUntilClosed();
    Wait(0.3);
    CloudFader::FadeInOut(false, Note(second), true);
    Wait(0.5);
    ASSERT_THAT(first, SizeIs(1));
    EXPECT_EQ(first.front(), 1);  // the opening still holds
    EXPECT_THAT(second, IsEmpty());
    // The opening's own action comes when its hold is over, as the clouds start to leave.
    Wait(0.6);
    ASSERT_THAT(second, SizeIs(1));
    EXPECT_NEAR(second.front() - closed, 0.3 + 1, 0.05);
    Wait(1.1);
    EXPECT_FALSE(CloudFader::IsFadeout());
}

TEST_F(CurtainTest, AnOpeningWhileHiddenRunsItsActionAndStaysHidden) {
    ASSERT_FALSE(CloudFader::IsFadeout());
    CloudFader::FadeInOut(false, Note(first), true);
    Wait(playtest::Driver::kFrame);
    EXPECT_THAT(first, SizeIs(1));
    Wait(1);
    EXPECT_THAT(first, SizeIs(1));
    EXPECT_FALSE(CloudFader::IsFadeout());
    EXPECT_TRUE(CanTap("play"));
}

}  // namespace
