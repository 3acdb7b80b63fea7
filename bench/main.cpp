// Measures the game beside a bare window, in one run, and prints each figure with its ratio and its budget.
#include <thread>

#include "core/data/data.h"
#include "driven_game.h"
#include "program_run.h"

namespace bench {
namespace {

constexpr int kLaunches = 9;
constexpr const char* kFullestPicture = "italy12";

struct Baseline {
    double launch, memory;
};

void Report(const std::string& what, double figure, const char* unit, double yardstick, double budget) {
    const double ratio = figure / yardstick;
    fmt::print("{:<58}{:8.2f} {:<4}{:6.2f} x   at most {:<5}{}\n", what, figure, unit, ratio, budget,
               ratio <= budget ? "" : "OVER");
    std::fflush(stdout);
}

std::vector<std::string> GameCommand(const playtest::ScratchFolder& folder, const std::string& scene = "game") {
    return {GAME_PROGRAM, "--size", "1920x1080", "--data", folder.Path(), "--dev", "--scene", scene};
}

double LaunchTime(const std::vector<std::string>& command) {
    const ProgramRun run(command);
    return Milliseconds(run.NextFrame() - run.Started());
}

// The median of the next `count` frames of a bare window.
double BareFrame(const ProgramRun& run, size_t count) {
    std::vector<double> frames;
    for (Time::time_point last = run.NextFrame(); frames.size() < count;) {
        const Time::time_point shown = run.NextFrame();
        frames.push_back(Milliseconds(shown - std::exchange(last, shown)));
    }
    return Percentile(frames, 0.5);
}

Baseline MeasureLaunches() {
    // In turns, so that both meet the same load on the machine.
    std::vector<double> bare, game;
    for (int i = 0; i < kLaunches; ++i) {
        bare.push_back(LaunchTime({BARE_PROGRAM}));
        game.push_back(LaunchTime(GameCommand(playtest::ScratchFolder())));
    }
    const ProgramRun run({BARE_PROGRAM});
    const double frame = BareFrame(run, 600);
    const Baseline baseline{Percentile(bare, 0.5), run.PeakMemory()};
    fmt::print("The bare window: {:.0f} ms to its first frame, {:.2f} ms a frame, {:.0f} MiB\n\n", baseline.launch,
               frame, baseline.memory);
    Report("launch to the first frame that takes input", Percentile(game, 0.5), "ms", baseline.launch, 1.5);
    return baseline;
}

void MeasureProgram(const Baseline& bare) {
    const playtest::ScratchFolder folder;
    const ProgramRun run(GameCommand(folder, kFullestPicture));
    for (int frame = 0; frame < 240; ++frame) run.NextFrame();
    Report("peak memory in the fullest picture", run.PeakMemory(), "MiB", bare.memory, 1.5);

    // Without a window manager, unmapping is what minimising comes to.
    if (std::system("xdotool search --name Emberquay windowunmap --sync") != 0)
        throw std::runtime_error("xdotool failed");
    std::this_thread::sleep_for(1s);
    run.CountFrames();
    const double before = run.ProcessorMilliseconds();
    std::this_thread::sleep_for(5s);
    const double used = run.ProcessorMilliseconds() - before;
    Report(fmt::format("minimised for 5 s: {} frames; processor time", run.CountFrames()), used, "ms", 5000, 0.01);
}

// The bare window's frames are timed just before and just after the game's, so that both meet the same load on the
// machine: its frame time alone swings by half from one minute to the next.
void ReportFrames(DrivenGame& game, const std::string& screen) {
    const auto bareFrame = [] { return BareFrame(ProgramRun({BARE_PROGRAM}), 300); };
    const double before = bareFrame();
    const auto times = game.MeasureFrames();
    const double bare = (before + bareFrame()) / 2;
    Report(fmt::format("a frame of {} (bare {:.2f} ms)", screen, bare), times.whole, "ms", bare, 3);
    Report("    the game's own work, 99th percentile", times.ownWork, "ms", bare, 0.25);
}

void MeasureMap(int levelsWon, const std::string& where) {
    DrivenGame game(levelsWon);
    ReportFrames(game, "the map" + where);
    game.Driver().Tap("leaderboard");
    ReportFrames(game, "the leaderboard" + where);
}

void MeasureScreens(const Baseline& bare) {
    MeasureMap(5, "");
    // At the end of a country the fog of the next is in view, which makes the map its dearest.
    MeasureMap(13, ", beside the fog");

    DrivenGame game(0);
    std::vector<double> loads;
    for (int i = 0; i < kLaunches; ++i) {
        game.Driver().Load("usa2");
        game.Present();
        const Time::time_point start = Time::now();
        game.Driver().Load(kFullestPicture);
        game.Present();
        loads.push_back(Milliseconds(Time::now() - start));
    }
    ReportFrames(game, "the fullest picture");
    Report("loading the fullest picture", Percentile(loads, 0.5), "ms", bare.launch, 0.5);
}

void MeasureLongRun(const Baseline& bare) {
    DrivenGame game(0);
    double afterFifth = 0;
    for (int level = 0; level < Level::Count(); ++level) {
        game.WinLevel(level);
        if (level == 4) afterFifth = Memory("self", "VmHWM:");
    }
    Report("peak memory over all 105 levels", Memory("self", "VmHWM:"), "MiB", bare.memory, 1.5);
    Report("    against that after the fifth", Memory("self", "VmHWM:"), "MiB", afterFifth, 1.05);
}

}  // namespace
}  // namespace bench

// With an argument it measures only the screens.
int main(int argc, char** /*argv*/) {
    try {
        SetLogSink([](LogLevel, const std::string&) {});
        setenv("SDL_RENDER_VSYNC", "0", 1);  // frames are timed, not the wait for the display
        const bench::Baseline bare = bench::MeasureLaunches();
        if (argc == 1) {
            bench::MeasureProgram(bare);
            bench::MeasureLongRun(bare);
        }
        bench::MeasureScreens(bare);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "bench: {}\n", error.what());
        return 1;
    }
}
