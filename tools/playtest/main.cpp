// Reads one command a line and answers each with a line of JSON; docs/playtest.md lists them.
#include <iostream>

#include "app/command_line.h"
#include "playtest/driver.h"
#include "playtest/scratch_folder.h"

int main(int argc, char** argv) {
    try {
        const auto line = CommandLine::Parse({argv + 1, argv + argc}, {"--data", "--seed", "--size"});
        // Declared before the driver, so it is destroyed after it: the folder outlasts the game
        // that may keep its data there.
        const playtest::ScratchFolder scratch;
        playtest::VirtualClock clock(platform::SystemClock().UtcNow());
        playtest::Driver driver({.data = line.data.value_or(scratch.Path()),
                                 .assets = platform::DataFolder::FindAssets(),
                                 .screen = line.size.value_or(Vec2{1920, 1080}),
                                 .seed = line.seed.value_or(1)},
                                clock);
        // The wish to quit is tested before reading, so the loop does not block on another line
        // first.
        for (std::string command;
             !driver.GetGame().GetDesktop().machine.WantsToQuit() && std::getline(std::cin, command);) {
            // Without indentation the answer stays on one line, and bytes that are not UTF-8 are
            // replaced where dump would otherwise throw. The flush lets a program at the other end
            // of a pipe read it before sending more.
            std::cout << driver.Execute(command).dump(-1, ' ', false, playtest::Json::error_handler_t::replace) << '\n'
                      << std::flush;
        }
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return 1;
    }
}
