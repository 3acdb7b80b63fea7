/*
 * Measures a rendered picture against the placing and naming rules and describes each breach in a
 * line of text. CheckPicture looks for holes in the backdrop, then hands one shared list to
 * CheckPlacing and CheckNames. They append to it and carry on, so one run can report several
 * problems. An empty list means that no rule checked here was broken.
 */
#include <algorithm>
#include <cmath>

#include "baker/picture.h"
#include "sheets/sheet_file.h"

namespace baker {
namespace {

constexpr double kReachX = 630, kReachY = 330;  // of an object's centre
constexpr double kClearY = 400;                 // beyond this the overlay may cover an object
constexpr int kFewestListed = 45;
constexpr double kMostHidden = 1 / 3.;
constexpr double kMostOverlap = 0.02;
constexpr size_t kEnglish = 2;  // the first of the text sheet's language columns

using Row = std::vector<std::string>;
using Problems = std::vector<std::string>;

// The share of the smaller one's drawn pixels that lie on the other's.
double Overlap(const Patch& a, const Patch& b) {
    // Patches whose bounds lie apart skip the pixel loop.
    if (a.x > b.x + b.bitmap.Width() || b.x > a.x + a.bitmap.Width()) return 0;
    if (a.y > b.y + b.bitmap.Height() || b.y > a.y + a.bitmap.Height()) return 0;
    // Faint edge pixels, up to half opaque, do not count as touching.
    const auto solid = [](Pixel p) { return p.a > 127; };
    int shared = 0;
    for (int y = 0; y < a.bitmap.Height(); ++y) {
        for (int x = 0; x < a.bitmap.Width(); ++x) {
            // Moves a pixel of `a` into the coordinates of `b`: with a.x 100 and b.x 130, x 40
            // becomes 10. The result can lie outside `b`.
            shared += solid(a.bitmap.Sample(x, y)) && solid(b.bitmap.Sample(a.x + x - b.x, a.y + y - b.y));
        }
    }
    const auto smaller =
        std::min(std::ranges::count_if(a.bitmap.Pixels(), solid), std::ranges::count_if(b.bitmap.Pixels(), solid));
    // The 1 avoids dividing by zero when one has no solid pixel. 50 shared pixels of 2000 make
    // 0.025, which is over the limit.
    return shared / std::max(1., double(smaller));
}

void CheckPlacing(const Picture& picture, Problems& problems) {
    int listed = 0;
    for (const HiddenObject& object : picture.objects) {
        const auto report = [&](const std::string& what) {
            problems.push_back(fmt::format("\"{}\" {}", object.name, what));
        };
        // The mascot is left out of the count because the player never gets to look for it.
        listed += object.size >= kSmallestListed && object.name != kMascot;
        if (std::abs(object.X()) > kReachX || std::abs(object.Y()) > kReachY) {
            // An object 144 units high centred at y 330 passes the first test but reaches 402, and
            // fails the second.
            report(fmt::format("has its centre at {:.1f}, {:.1f}: outside ±630, ±330", object.X(), object.Y()));
        } else if (std::abs(object.Y()) + object.image.bitmap.Height() / kDensity / 2 > kClearY) {
            report("reaches beyond y ±400");
        }
        if (object.hidden > kMostHidden) report(fmt::format("is {:.0f} % behind the front layer", object.hidden * 100));
        if (picture.backdropSprites.contains(object.sprite)) report("is also drawn in the backdrop");
        // Comparing with earlier objects only reports each pair once, under the later one's name.
        for (const HiddenObject* other = picture.objects.data(); other != &object; ++other) {
            if (other->sprite == object.sprite) report(fmt::format("has the sprite of \"{}\"", other->name));
            if (Overlap(object.image, other->image) > kMostOverlap) {
                report(fmt::format("at {:.0f}, {:.0f} overlaps \"{}\" at {:.0f}, {:.0f}", object.X(), object.Y(),
                                   other->name, other->X(), other->Y()));
            }
        }
    }
    if (listed < kFewestListed)
        problems.push_back(fmt::format("only {} objects are large enough to be listed", listed));
}

void CheckNames(const Picture& picture, const sheets::SheetFile& texts, Problems& problems) {
    const std::string prefix = fmt::format("ho{}_", picture.number);
    std::map<std::string, const Row*> rows;
    // The first row with a key wins. The map points into `texts`, which must outlive it.
    for (const Row& row : texts.rows) rows.try_emplace(row[0], &row);

    // From a language column and its text to the first object that reads so. Equal texts in
    // different languages do not clash.
    std::map<std::pair<size_t, std::string>, std::string> shownBy;
    for (const HiddenObject& object : picture.objects) {
        auto found = rows.find(prefix + object.name);
        // A row made for this picture, such as "ho2_key", comes before the general "key".
        if (found == rows.end()) found = rows.find(object.name);
        if (found == rows.end()) {
            problems.push_back(fmt::format("\"{}\" has no row in the text sheet", object.name));
            continue;
        }
        const Row& row = *found->second;
        for (size_t column = kEnglish; column < row.size(); ++column) {
            const auto [first, isNew] = shownBy.try_emplace({column, row[column]}, object.name);
            if (isNew) continue;
            problems.push_back(
                fmt::format("\"{}\" and \"{}\" both read \"{}\"", first->second, object.name, row[column]));
            // One clash is reported for an object, and its later columns are not recorded.
            break;
        }
    }
    // Now the other way round: rows written for this picture that no object uses. They are matched
    // by text, so a match in one language is enough.
    for (const auto& [key, row] : rows) {
        // "ho2_1" is a line of the picture's story, not an object.
        if (!key.starts_with(prefix) || key.find_first_not_of("0123456789", prefix.size()) == std::string::npos)
            continue;
        bool shown = false;
        for (size_t column = kEnglish; column < row->size(); ++column)
            shown |= shownBy.contains({column, (*row)[column]});
        if (!shown) problems.push_back(fmt::format("\"{}\" is missing", key.substr(prefix.size())));
    }
}

}  // namespace

std::vector<std::string> CheckPicture(const Studio& studio, const Picture& picture) {
    Problems problems;
    // Holes still show here, as the light was drawn without changing the backdrop's alpha.
    if (std::ranges::any_of(picture.backdrop.Pixels(), [](Pixel p) { return p.a < 128; })) {
        problems.emplace_back("the backdrop does not fill x ±740, y ±520");
    }
    CheckPlacing(picture, problems);
    CheckNames(picture, sheets::ReadSheet(studio.root / "src/content" / picture.country / "lang.tsv"), problems);
    return problems;
}

}  // namespace baker
