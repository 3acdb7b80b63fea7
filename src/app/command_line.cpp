/*
 * Turns the arguments into a CommandLine, or throws std::invalid_argument with a text fit to show.
 * The caller's set decides which options exist for its program; rules that join several options
 * are checked after all have been read.
 */
#include "app/command_line.h"

#include <map>
#include <stdexcept>

#include "app/scenes.h"
#include "engine/strings.h"

namespace {

long long Number(const std::string& text, long long least, long long most, const char* problem) {
    const auto number = engine::ParseInteger(text);
    if (!number || *number < least || *number > most) throw std::invalid_argument(problem);
    return *number;
}

engine::Vec2 Size(const std::string& text) {
    // Without an x the cross counts as the end of the text, so "1280" gives "1280" and an empty
    // second side. Left at npos, cross + 1 would wrap to 0 and read the same digits twice.
    const size_t cross = std::min(text.find('x'), text.size());
    const auto side = [](const std::string& digits) {
        return float(Number(digits, 200, 8192, "--size takes WIDTHxHEIGHT, such as 1280x720"));
    };
    return {side(text.substr(0, cross)), side(text.substr(std::min(cross + 1, text.size())))};
}

}  // namespace

CommandLine CommandLine::Parse(const std::vector<std::string>& arguments, const std::set<std::string>& allowed) {
    CommandLine line;
    const std::map<std::string, bool*> switches = {
        {"--dev", &line.dev}, {"--fullscreen", &line.fullscreen}, {"--help", &line.help}, {"--version", &line.version}};
    bool namesScene = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        if (!allowed.contains(option)) throw std::invalid_argument("unknown option " + option);
        if (switches.contains(option)) {
            *switches.at(option) = true;
            continue;
        }
        // This steps onto the value, so the loop does not take it for an option, even if it begins
        // with dashes.
        if (++i == arguments.size()) throw std::invalid_argument(option + " needs a value");
        const std::string& value = arguments[i];
        if (option == "--data") line.data = value;
        if (option == "--size") line.size = Size(value);
        if (option == "--seed") line.seed = uint32_t(Number(value, 0, UINT32_MAX, "--seed takes a whole number"));
        if (option == "--scene") line.scene = value;
        namesScene |= option == "--scene";
    }
    // Checked after the loop, so that --dev may stand before or after --scene.
    if (namesScene && !line.dev) throw std::invalid_argument("--scene needs --dev");
    if (!IsScene(line.scene)) throw std::invalid_argument("there is no scene " + line.scene);
    return line;
}
