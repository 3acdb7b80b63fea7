/*
 * Turns the SVG sources into the pictures, interface art and videos that the game loads, redoing
 * only what has changed. BakeAll reads the shared sources once into Stamps, bakes the interface,
 * then the videos and pictures, each group spread over worker threads. Every job gathers the text
 * it depends on and hands it to BakeIfChanged, which decides whether to run the bake. A failure is
 * an exception: the worker prints it, goes on with the next file and makes the final result false.
 */
#include "baker/bake.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "baker/picture.h"
#include "baker/video.h"

namespace baker {
namespace {

using Json = nlohmann::json;

// Remembers what each output was baked from.
class Stamps {
public:
    Stamps(const Studio& studio, const fs::path& output) : folder_(output / "stamps") {
        // Changing the baker or a prop makes everything stale.
        for (const fs::path& file : FilesIn(studio.root / "tools/baker", ".cpp")) shared_ += ReadFile(file);
        for (const fs::path& file : FilesIn(studio.root / "tools/baker", ".h")) shared_ += ReadFile(file);
        for (const auto& [name, svg] : studio.props) shared_ += svg;
    }

    // Runs on several threads at once. That works because shared_ is only read here and each job
    // has a stamp file of its own, so names must be unique.
    void BakeIfChanged(const std::string& name, const std::string& sources, const std::function<void()>& bake) const {
        const fs::path file = folder_ / name;
        const std::string stamp = std::to_string(std::hash<std::string>()(shared_ + sources));
        // Only the stamp is looked at, not the output: to force a bake, delete the stamp.
        if (fs::exists(file) && ReadFile(file) == stamp) return;
        // Removed before the bake, so that a bake that throws leaves no stamp and is tried again
        // on the next run, even if the sources go back to what they were.
        fs::remove(file);
        bake();
        WriteFile(file, stamp);
    }

private:
    fs::path folder_;
    std::string shared_;
};

// The file's text and that of every sprite that it names.
std::string SourcesOf(const Studio& studio, const fs::path& file) {
    std::string sources = ReadFile(file);
    pugi::xml_document document;
    document.load_string(sources.c_str());
    for (const pugi::xpath_node& found : document.select_nodes("//object/@sprite | //sprite/@name")) {
        try {
            sources += studio.catalogue.Svg(found.attribute().value());
        } catch (const std::runtime_error&) {
            // The bake that follows reports it, with the object's name.
        }
    }
    // A video may show whole pictures, so their text and that of their sprites count as its
    // sources too.
    for (const pugi::xpath_node& found : document.select_nodes("//shot/@picture")) {
        sources += SourcesOf(studio, PictureSource(studio, found.attribute().value()));
    }
    return sources;
}

bool ForEachInParallel(const std::vector<fs::path>& files, const std::function<void(const fs::path&)>& bake) {
    std::atomic<size_t> next = 0;
    std::atomic<bool> ok = true;
    const auto work = [&] {
        // The atomic counter hands each index to exactly one worker, and a quick worker simply
        // takes more files.
        for (size_t i = next++; i < files.size(); i = next++) {
            // An exception that left the thread's function would end the whole program.
            try {
                bake(files[i]);
            } catch (const std::exception& error) {
                fmt::print(stderr, "{}: {}\n", files[i].string(), error.what());
                ok = false;
            }
        }
    };
    std::vector<std::jthread> workers;
    // The hardware count may be 0 when it is unknown; at least one worker is started even then.
    for (unsigned i = 0; i < std::max(1U, std::thread::hardware_concurrency()); ++i) workers.emplace_back(work);
    // Destroying a jthread joins it, so all the work is done before ok is read and the locals go
    // out of scope.
    workers.clear();
    return ok;
}

void BakePicture(const Studio& studio, const Stamps& stamps, const fs::path& file, const fs::path& output) {
    const std::string scene = file.stem();
    // The check compares the objects with the texts, so a change there must bake the picture
    // again. For pictures/usa/usa2.svg this is src/content/usa/lang.tsv.
    const std::string texts = ReadFile(studio.root / "src/content" / file.parent_path().filename() / "lang.tsv");
    stamps.BakeIfChanged(scene, SourcesOf(studio, file) + texts, [&] {
        const Picture picture = RenderPicture(studio, Drawing(studio, file), scene);
        if (const auto problems = CheckPicture(studio, picture); !problems.empty()) {
            // Thrown before anything is written, and it also keeps the stamp from being written.
            throw std::runtime_error(fmt::format("{}", fmt::join(problems, "; ")));
        }
        WritePicture(picture, output / "pictures");
        fmt::print(stderr, "baked {}\n", scene);
    });
}

void BakeVideo(const Studio& studio, const Stamps& stamps, const fs::path& file, const fs::path& output) {
    // Serves both as the stamp's name and as the output path.
    const std::string name = "video/" + file.stem().string() + ".ogv";
    stamps.BakeIfChanged(name, SourcesOf(studio, file),
                         [&] { WriteFile(output / name, RenderVideo(studio, Drawing(studio, file))); });
}

// Wide opaque art may be cut into vertical strips of equal width, so that the game loads only those in view.
std::vector<std::string> StripFiles(const std::string& name, int strips) {
    std::vector<std::string> files;
    // Three strips of "map" give ui/map-1.jpg to ui/map-3.jpg. One strip gives an empty list,
    // which callers take as uncut.
    for (int i = 1; strips > 1 && i <= strips; ++i) files.push_back(fmt::format("ui/{}-{}.jpg", name, i));
    return files;
}

void WriteStrips(const Bitmap& bitmap, const std::vector<std::string>& files, const fs::path& output) {
    const int count = int(files.size());
    // The list must not be empty here. With 3 strips, 3000 pixels are cut into 1000 each, while
    // 3001 are refused.
    if (bitmap.Width() % count != 0) {
        throw std::runtime_error(fmt::format("{} strips do not divide its {} pixels", count, bitmap.Width()));
    }
    const int width = bitmap.Width() / count;
    for (int i = 0; i < count; ++i) {
        WriteFile(output / files[size_t(i)], bitmap.Crop({i * width, 0, width, bitmap.Height()}).Jpeg(90));
    }
}

// A piece of interface art may say on its root: `density` (pixels a unit), `slice` (the width of a nine-slice
// border), `solid` (it is opaque within that border), `opaque` (all of it is) and, where it is opaque, `strips`.
bool BakeInterface(const Studio& studio, const Stamps& stamps, const fs::path& output) {
    const fs::path folder = studio.root / "assets/ui";
    std::mutex indexLock;
    // Built anew on each run, so the attributes of each piece are read even when its image is up
    // to date.
    Json index;
    const bool ok = ForEachInParallel(FilesIn(folder, ".svg"), [&](const fs::path& file) {
        const std::string name = file.lexically_relative(folder).replace_extension();
        pugi::xml_document source;
        source.load_file(file.c_str());
        const Element root(source.document_element(), 0);
        const bool opaque = root.Has("opaque");
        const std::vector<std::string> strips = StripFiles(name, opaque ? int(root.Number("strips", 1)) : 1);
        const std::string baked = strips.empty() ? "ui/" + name + (opaque ? ".jpg" : ".webp") : strips.front();
        Box box;
        std::istringstream(root.Text("viewBox")) >> box.x >> box.y >> box.w >> box.h;
        stamps.BakeIfChanged("ui/" + name, SourcesOf(studio, file), [&] {
            // The density turns units into pixels: a box of 100 by 50 at the default 2 becomes 200
            // by 100. The index keeps the size in units.
            const Bitmap bitmap =
                RenderSvg(Drawing(studio, file).SvgWithout({}), box.w, box.h, root.Number("density", 2));
            if (!strips.empty()) return WriteStrips(bitmap, strips, output);
            WriteFile(output / baked, opaque ? bitmap.Jpeg(90) : bitmap.Webp(100));
        });
        // Taken only for the entry, so that the rendering itself stays parallel. A piece whose
        // bake threw never gets here and is left out of the index.
        const std::scoped_lock lock(indexLock);
        index[name] = {{"file", baked},
                       {"size", {box.w, box.h}},
                       {"slice", root.Number("slice", 0)},
                       {"solid", opaque || root.Has("solid")}};
        if (!strips.empty()) index[name]["strips"] = strips;
    });
    WriteFile(output / "ui/index.json", index.dump());
    return ok;
}

}  // namespace

fs::path PictureSource(const Studio& studio, const std::string& scene) {
    // The folder is the name up to its first digit: "england3" is found in england/england3.svg.
    return studio.root / "assets/pictures" / scene.substr(0, scene.find_first_of("0123456789")) / (scene + ".svg");
}

bool BakeAll(const Studio& studio, const fs::path& output) {
    const Stamps stamps(studio, output);
    const bool interface = BakeInterface(studio, stamps, output);
    // The videos take longest, so they start first.
    std::vector<fs::path> files = FilesIn(studio.root / "assets/video", ".svg");
    std::ranges::copy(FilesIn(studio.root / "assets/pictures", ".svg"), std::back_inserter(files));
    const bool rest = ForEachInParallel(files, [&](const fs::path& file) {
        (file.parent_path().filename() == "video" ? BakeVideo : BakePicture)(studio, stamps, file, output);
    });
    // Both groups have run by now, so a failure in the interface does not keep the rest from being
    // baked.
    return interface && rest;
}

}  // namespace baker
