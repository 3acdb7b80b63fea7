/*
 * Turns the command line into one baking or drawing job and its result into an exit code. Run
 * picks the job by the first word and the number of arguments, and what fits none prints the usage
 * and returns 2. Exceptions from any job end in main, which prints them and returns 1. Studio and
 * Catalogue are opened on ".", so the working directory matters.
 */
#include <cstdio>
#include <span>

#include "baker/bake.h"
#include "baker/review.h"

namespace baker {
namespace {

using Arguments = std::vector<std::string>;

constexpr const char* kUsage = R"(Run from the project's root:
  baker all FOLDER                                 bakes whatever changed into FOLDER
  baker picture SCENE OUT.png [--names] [X Y W H]  checks a picture and draws it, or that part of it
  baker drawing FILE.svg OUT.png                   draws a piece of interface art
  baker sprites OUT.png [--blind] NAME...          draws a sheet of sprites; "emoji:NAME" is any emoji
)";

bool TakeFlag(Arguments& arguments, const char* flag) {
    return std::erase(arguments, flag) > 0;
}

int ReviewPicture(const Studio& studio, Arguments arguments) {
    // Flags go first, because the output path and the numbers are then read by position.
    const bool annotate = TakeFlag(arguments, "--names");
    // Without numbers the view is x -740 to 740 and y -410 to 410.
    Box part{-kPictureWidth / 2, -kPhoneHeight / 2, kPictureWidth, kPhoneHeight};
    // Seven are the command, the scene, the output and X Y W H.
    if (arguments.size() == 7) {
        part = {std::stod(arguments[3]), std::stod(arguments[4]), std::stod(arguments[5]), std::stod(arguments[6])};
    }
    const Drawing drawing(studio, PictureSource(studio, arguments[1]));
    const Picture picture = RenderPicture(studio, drawing, arguments[1]);
    // Written before the check, so a picture with problems can still be looked at.
    WriteFile(arguments[2], PictureView(picture, part, annotate).Png());
    const auto problems = CheckPicture(studio, picture);
    for (const std::string& problem : problems) fmt::print(stderr, "{}: {}\n", arguments[1], problem);
    return problems.empty() ? 0 : 1;
}

int Run(Arguments arguments) {
    const std::string command = arguments.empty() ? "" : arguments[0];
    if (command == "all" && arguments.size() == 2) return BakeAll(Studio("."), arguments[1]) ? 0 : 1;
    if (command == "picture" && arguments.size() >= 3) return ReviewPicture(Studio("."), arguments);
    if (command == "drawing" && arguments.size() == 3) {
        const Studio studio(".");
        const Drawing drawing(studio, arguments[1]);
        WriteFile(arguments[2], RenderSvg(drawing.SvgWithout({}), drawing.ViewBox().w, drawing.ViewBox().h, 1).Png());
        return 0;
    }
    if (command == "sprites" && arguments.size() >= 3) {
        // This must run before the names are taken from the third argument on, or "--blind" would
        // count as a sprite.
        const Captions captions = TakeFlag(arguments, "--blind") ? Captions::kNumbers : Captions::kNames;
        WriteFile(arguments[1], SpriteSheet(Catalogue("."), {arguments.begin() + 2, arguments.end()}, captions).Png());
        return 0;
    }
    std::fputs(kUsage, stderr);
    return 2;
}

}  // namespace
}  // namespace baker

int main(int argc, char** argv) {
    try {
        return baker::Run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "baker: %s\n", error.what());
        return 1;
    }
}
