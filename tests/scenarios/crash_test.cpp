// The game is killed at random moments, in a process of its own, and then started again.
#include <sys/wait.h>

#include <csignal>
#include <thread>

#include "services/purchases/store.h"
#include "support/game_test.h"

using namespace testing;

namespace {

using Time = std::chrono::steady_clock;

// Runs a stretch of play in a forked child, kills it, and restarts the game here from what the
// child left on disk. The child's memory is lost with it, so what it knew to be saved travels back
// through a pipe.
class Crash : public GameTest {
protected:
    static constexpr int kKills = 12;

    // Each trial starts from the saved game as it is now. `play` may call Report with what it knows to be saved;
    // `check` gets the last such number, after the restart.
    void KillAtRandom(const engine::Action& lead, const engine::Action& play, const std::function<void(int)>& check) {
        // The running game holds its save file, so it is closed before the folder is copied. The
        // loop below does the same for the game of the trial before.
        Quit();
        const playtest::ScratchFolder start;
        fs::copy(folder.Path(), start.Path());
        // The fixed seed repeats the fractions of the measured length, though not the exact
        // moments: a draw of 250 kills a 2 s run after 0.5 s.
        std::mt19937 dice(7);
        Time::duration length{};
        for (int trial = 0; trial <= kKills; ++trial) {
            Quit();
            fs::remove_all(folder.Path());
            fs::copy(start.Path(), folder.Path());
            // The first trial runs to its end, and so measures how long that takes.
            const auto [reported, took] =
                RunChild(lead, play, trial == 0 ? std::nullopt : std::optional(length * int(dice() % 1000) / 1000));
            if (trial == 0) length = took;
            SCOPED_TRACE(trial);
            driver.emplace(options, later);
            EXPECT_THAT(log.text, Not(HasSubstr("damaged")));
            check(reported);
        }
    }

    void Report(int value) const {
        // A write this small goes into the pipe whole, and stays readable after the writer is
        // killed.
        if (write(pipe_[1], &value, sizeof value) < 0) _exit(1);
    }

    // Where the clock stands at each restart: a little past anything that the killed game saw.
    playtest::VirtualClock later{clock.UtcNow() + 1h};

private:
    // The first report, sent once lead is done, tells the parent to start timing, so start-up is
    // not part of the kill delay. The result is the last number read and the time from that signal
    // until the child's end of the pipe closed.
    std::pair<int, Time::duration> RunChild(const engine::Action& lead, const engine::Action& play,
                                            std::optional<Time::duration> killAfter) {
        if (pipe(pipe_.data()) != 0) throw std::runtime_error("no pipe");
        const pid_t child = fork();
        if (child == 0) {
            try {
                Launch();
                lead();
                Report(0);
                play();
            } catch (...) {
                _exit(1);
            }
            // _exit skips the test program's exit handlers and does not flush the buffers copied
            // by fork.
            _exit(0);
        }
        // If the parent kept its copy of the write end open, the read loop below would never see
        // the end of the data.
        close(pipe_[1]);
        int reported = 0, status = 0;
        EXPECT_EQ(read(pipe_[0], &reported, sizeof reported), sizeof reported);
        const Time::time_point began = Time::now();
        if (killAfter) {
            std::this_thread::sleep_for(*killAfter);
            kill(child, SIGKILL);
        }
        while (read(pipe_[0], &reported, sizeof reported) > 0) {
        }
        const Time::duration took = Time::now() - began;
        waitpid(child, &status, 0);
        // This is the raw wait status: 0 for a normal end and the bare signal number for a kill,
        // while _exit(1) would give 256.
        EXPECT_TRUE(status == 0 || status == SIGKILL) << status;
        close(pipe_[0]);
        return {reported, took};
    }

    std::array<int, 2> pipe_{};
};

TEST_F(Crash, InPlayKeepsEveryFindAndAWinWhole) {
    OpenMap();
    KillAtRandom([this] { StartMatch(0); },
                 [this] {
                     for (int find = 0; find < 18; ++find) {
                         WaitForCurtain();
                         FindOne();
                         Report(CloudVariables::Exp.Get());
                     }
                     Wait(4);
                 },
                 [](int experience) {
                     EXPECT_GE(CloudVariables::Exp.Get(), experience);
                     // A win is saved whole or not at all: 0 wins go with 0 trophies, 1 with 90,
                     // and the leaderboard mark agrees.
                     const int won = CloudVariables::Level.Get();
                     EXPECT_EQ(CloudVariables::Trophies.Get(), 90 * won);
                     EXPECT_EQ(Prefs().GetInt("ShowLeaderboard"), won);
                 });
}

TEST_F(Crash, InAPurchaseKeepsItsCoinsOnlyWithItsReport) {
    OpenMap();
    KillAtRandom([this] { WaitForCurtain(); },
                 [this] {
                     for (int bought = 1; bought <= 5; ++bought) {
                         Use<Larkspan::Store>().Purchase("com.quennwick.qv20");
                         Wait(0.02);
                         Tap("buy");
                         Report(bought);
                     }
                 },
                 [this](int bought) {
                     // 85 coins mean (85 - 25) / 20 = 3 purchases. One more than reported is
                     // allowed, because the kill can fall between the saving and the report.
                     const int paid = (Coins() - 25) / 20,
                               queued = int(Json::parse(DataFile("charges.sch"))["contents"].size());
                     EXPECT_THAT(paid, AnyOf(bought, bought + 1));
                     EXPECT_EQ(queued, paid);
                     EXPECT_FALSE(Prefs().Has("held:charges.sch"));
                 });
}

TEST_F(Crash, AtAChestPaysItExactlyOnce) {
    OpenMap();
    driver->MoveClock(kDay);
    // The restart runs on its own clock, which must not fall behind the day just added.
    later.Advance(24h);
    KillAtRandom([this] { WaitForCurtain(); }, [this] { Tap("content/open"); },
                 [this](int) {
                     EXPECT_EQ(Coins(), 25 + 5 * Prefs().GetInt("collected1"));
                     WaitForCurtain();
                     if (Shows("Daily bonus")) Tap("content/open");
                     EXPECT_EQ(Coins(), 30);
                 });
}

TEST_F(Crash, AtAWeeksEndPaysThePrizeExactlyOnce) {
    OpenMap();
    driver->SetCloud("Trophies", 9000);
    driver->SetPreference("lastUpdateLeaderboard", std::to_string((clock.UtcNow() + 1000h).ToStamp()));
    later.Advance(7 * 24h);
    KillAtRandom([this] { Wait(1.9); },
                 [this] {
                     driver->MoveClock(7 * kDay);
                     Wait(0.2);
                 },
                 [this](int) {
                     WaitForCurtain();
                     Tap("content/open");  // the chest that fell due meanwhile comes first
                     Wait(5);
                     // 25 at the start, 5 from the chest and 500 as the prize; a second payment
                     // would show as 1030.
                     EXPECT_EQ(Coins(), 530);
                     EXPECT_EQ(CloudVariables::Trophies.Get(), 0);
                 });
}

}  // namespace
