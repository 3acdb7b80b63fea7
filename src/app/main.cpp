/*
 * Reads the command line and then either prints a text or plays until the window loop ends. Errors
 * from parsing, from booting and from a running frame all end in the one handler in main, which
 * reports them and returns 1.
 */
#include <cstdio>
#include <random>

#include "app/command_line.h"
#include "app/window_loop.h"

namespace {

constexpr const char* kHelp = R"(Emberquay, a hidden-object game.

  --fullscreen   fill the screen
  --size WxH     the window's size, such as 1280x720
  --data DIR     keep the saved game and settings.json there
  --dev          for developers: letter keys reach the game, adverts pay at once
  --scene NAME   with --dev: start in that scene, such as map or usa2
  --version
  --help
)";

void Play(const CommandLine& line) {
    const auto assets = platform::DataFolder::FindAssets();
    // The window comes first, because its size in pixels is the game's screen.
    platform::Window window({line.size, line.fullscreen, line.dev}, assets);
    platform::SystemClock clock;
    Game game({.data = line.data ? platform::fs::path(*line.data) : platform::DataFolder::DefaultLocation(),
               .assets = assets,
               .screen = window.PixelSize(),
               .seed = std::random_device()(),
               .scene = line.scene,
               .development = line.dev},
              clock);
    for (WindowLoop loop(window, game); loop.Turn();) loop.KeepPace();
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // The set has no --seed, so here that option is refused as unknown, although the parser
        // can read it.
        const auto line = CommandLine::Parse(
            {argv + 1, argv + argc}, {"--fullscreen", "--size", "--data", "--dev", "--scene", "--version", "--help"});
        if (line.help || line.version) {
            std::fputs(line.help ? kHelp : "Emberquay " EMBERQUAY_VERSION "\n", stdout);
        } else {
            Play(line);
        }
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "emberquay: %s\n", error.what());
        // By now the stack is unwound, so the game and its window are already gone when the
        // message appears.
        platform::Window::ShowError(error.what());
        return 1;
    }
}
