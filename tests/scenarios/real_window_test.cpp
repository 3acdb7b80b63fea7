// The real program in a real window. CTest runs these under Xvfb, on a screen of 1280x720.
#include <future>
#include <thread>

#include "support/game_test.h"

using namespace testing;

namespace {

class RealWindow : public GameTest {
protected:
    static int Shell(const std::string& command) {
        const int status = std::system(command.c_str());
        return WEXITSTATUS(status);
    }

    static void Click(Vec2 point) { Shell(fmt::format("xdotool mousemove {:.0f} {:.0f} click 1", point.x, point.y)); }

    // The graphics drivers leak, and so does SDL's search for a sound device.
    std::string GameCommand(const std::string& more) const {
        return fmt::format("ASAN_OPTIONS=detect_leaks=0 LC_ALL=C timeout 300 {} --data {} {} 2>{}/log", GAME_PROGRAM,
                           real.Path().string(), more, real.Path().string());
    }

    // The running game holds its save file, so this opens a copy.
    int SavedExperience() {
        Quit();
        fs::remove_all(folder.Path());
        Shell(fmt::format("mkdir {0} && cp {1}/save.sqlite {1}/save.sqlite-wal {0} 2>/dev/null", folder.Path().string(),
                          real.Path().string()));
        Launch();
        return CloudVariables::Exp.Get();
    }

    // A slow machine only needs more tries.
    static bool Repeat(const engine::Action& step, const std::function<bool()>& done) {
        for (int tries = 0; tries < 120; ++tries) {
            step();
            std::this_thread::sleep_for(1s);
            if (done()) return true;
        }
        return false;
    }

    playtest::ScratchFolder real;
};

TEST_F(RealWindow, IsClickedThroughTheFirstLaunchToAFindAndQuitByTheBackKey) {
    // A rehearsal without a window tells where things will be.
    options.screen = {1280, 720};
    Launch();
    const Vec2 accept = playtest::PointOf("accept").value();
    Tap("accept");
    WaitForCurtain();
    const Vec2 object = playtest::PointOf(Listed().front()).value();
    Back();
    const Vec2 confirm = playtest::PointOf("ok").value();

    auto exitCode = std::async(std::launch::async, Shell, GameCommand("--size 1280x720"));
    EXPECT_TRUE(Repeat([&] { Click(accept); },
                       [&] { return Shell("grep -qs level_start " + (real.Path() / "events.jsonl").string()) == 0; }));
    EXPECT_TRUE(Repeat([&] { Click(object); }, [&] { return SavedExperience() > 0; }));
    EXPECT_TRUE(Repeat(
        [&] {
            Shell("xdotool search --name Emberquay windowfocus key Escape sleep 0.5");
            Click(confirm);
        },
        [&] { return exitCode.wait_for(0s) == std::future_status::ready; }));
    EXPECT_EQ(exitCode.get(), 0) << platform::ReadFile(real.Path() / "log").value_or("");
    EXPECT_GT(SavedExperience(), 0);
}

TEST_F(RealWindow, SaysWhyItCannotStart) {
    const std::pair<std::string, const char*> cases[] = {
        {"env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR " + GameCommand(""), "no display"},
        {GameCommand("--scene map"), "--scene needs --dev"},
        {GameCommand("--size big"), "--size takes"}};
    for (const auto& [command, message] : cases) {
        EXPECT_EQ(Shell(command), 1);
        EXPECT_THAT(platform::ReadFile(real.Path() / "log").value_or(""), HasSubstr(message));
    }
}

}  // namespace
