/*
 * Measures lines of text and renders them as white surfaces whose alpha holds the letters.
 * SplitByFace cuts a line into runs, giving each letter to the first face that has it, and opens
 * the faces it tries. Measure adds up the runs' widths at one fixed size and caches the sum.
 * Render sets the wanted size on separate font handles and lets Stamp lay each run onto the
 * surface.
 */
#include "platform/screen/font_set.h"

#include <SDL_ttf.h>

#include "engine/strings.h"
#include "platform/screen/sdl_support.h"

namespace platform {
namespace {

// Widths are divided by this, so Measure answers in font sizes: 250 pixels become 2.5, which is 50
// pixels at size 20.
constexpr int kMeasuringSize = 100;
constexpr size_t kMostWidthsKept = 4000;
constexpr float kHalfCapital = 0.37F;  // font sizes above the baseline

int Width(TTF_Font* font, const std::string& text) {
    int width = 0;
    TTF_SizeUTF8(font, text.c_str(), &width, nullptr);
    return width;
}

// Lays the alpha of one rendering over the target's, with its baseline at `baseline`.
void Stamp(TTF_Font* font, const std::string& text, float width, const SDL_Surface& target, int left, int baseline) {
    // The library outlines in whole pixels; a finer outline is a fainter one.
    const int outline = width > 0 ? std::max(1, int(std::lround(width))) : 0;
    // A width of 0.4 gives an outline of 1 at strength 0.4; 2.6 gives 3 at full strength.
    const float strength = width > 0 ? std::min(width, 1.F) : 1;
    TTF_SetFontOutline(font, 0);
    // A letter that rises above the font's ascent pushes the whole rendering down.
    int ascent = TTF_FontAscent(font);
    for (const char32_t letter : engine::Decode(text)) {
        int top = 0;
        TTF_GlyphMetrics32(font, letter, nullptr, nullptr, nullptr, &top, nullptr);
        ascent = std::max(ascent, top);
    }
    TTF_SetFontOutline(font, outline);
    const Sdl<SDL_Surface> letters(TTF_RenderUTF8_Shaded(font, text.c_str(), {255, 255, 255, 255}, {0, 0, 0, 255}));
    if (!letters) return;  // nothing but invisible characters
    // An outlined rendering has a margin of that many pixels on each side, so it starts that much
    // further up and left.
    const int x0 = left - outline, y0 = baseline - ascent - outline;
    for (int y = std::max(0, -y0); y < std::min(letters->h, target.h - y0); ++y) {
        for (int x = std::max(0, -x0); x < std::min(letters->w, target.w - x0); ++x) {
            Uint8& alpha = RowOf(target, y0 + y)[(x0 + x) * 4 + 3];
            // A shaded rendering has 8 bits a pixel, from 0 for background to 255 for letter,
            // which serve as coverage. Sums stop at 255, where a Uint8 would wrap.
            alpha = Uint8(std::min(255, alpha + int(strength * float(RowOf(*letters, y)[x]))));
        }
    }
}

}  // namespace

FontSet::FontSet(const fs::path& assets)
    : faces_{{{assets / "fonts/Comfortaa-Bold.ttf"},
              {assets / "fonts/DejaVuSans-Bold.ttf"},
              {assets / "fonts/DroidSansFallbackFull.ttf"}}} {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start the font library: ") + TTF_GetError());
}

FontSet::~FontSet() {
    for (const Face& face : faces_) {
        TTF_CloseFont(face.measuring);
        TTF_CloseFont(face.drawing);
    }
    TTF_Quit();
}

FontSet::Face& FontSet::Opened(Face& face) {
    for (TTF_Font** font : {&face.measuring, &face.drawing}) {
        if (*font) continue;
        *font = TTF_OpenFont(face.file.c_str(), kMeasuringSize);
        if (!*font) throw std::runtime_error("the asset " + face.file.string() + " is missing or damaged");
        TTF_SetFontHinting(*font, TTF_HINTING_NONE);
    }
    return face;
}

std::vector<FontSet::Run> FontSet::SplitByFace(std::string_view line) {
    std::vector<Run> runs;
    for (const char32_t letter : engine::Decode(line)) {
        auto* face =
            std::ranges::find_if(faces_, [&](Face& f) { return TTF_GlyphIsProvided32(Opened(f).measuring, letter); });
        // A letter that no face has falls to the first one.
        if (face == faces_.end()) face = faces_.begin();
        // If only the second face has C, "ABCA" becomes the runs "AB", "C" and "A".
        if (runs.empty() || runs.back().face != face) runs.push_back({face, ""});
        runs.back().text += engine::Encode({&letter, 1});
    }
    return runs;
}

float FontSet::Measure(std::string_view line) {
    // Cleared before the insertion, since clearing later would destroy the entry that is returned.
    if (widths_.size() > kMostWidthsKept) widths_.clear();
    const auto [entry, isNew] = widths_.try_emplace(std::string(line));
    if (isNew) {
        for (const Run& run : SplitByFace(line))
            entry->second += float(Width(run.face->measuring, run.text)) / kMeasuringSize;
    }
    return entry->second;
}

SDL_Surface* FontSet::Render(std::string_view line, int size, float outline) {
    const std::vector<Run> runs = SplitByFace(line);
    // Holds the start of each run and, last, the end of the text. With an outline of 3 and runs of
    // 30 and 20 pixels that is 5, 35 and 55, and the surface is 60 wide.
    std::vector<int> lefts = {int(outline) + 2};
    for (const Run& run : runs) {
        TTF_SetFontSize(run.face->drawing, size);
        // Stamp leaves its outline set, which would falsify the widths.
        TTF_SetFontOutline(run.face->drawing, 0);
        lefts.push_back(lefts.back() + Width(run.face->drawing, run.text));
    }
    Sdl<SDL_Surface> surface = NewSurface(lefts.back() + lefts.front(), size * 3 / 2 + 2 * lefts.front());
    // Stamp changes only the alpha, so the white has to be there beforehand.
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 0));
    // At size 40 and outline 3 the surface is 70 high and the baseline lies at 35 + 15 = 50.
    const int baseline = surface->h / 2 + int(std::lround(kHalfCapital * float(size)));
    for (size_t i = 0; i < runs.size(); ++i) {
        // The font library's outline is hollow, so the letters go in as well.
        Stamp(runs[i].face->drawing, runs[i].text, 0, *surface, lefts[i], baseline);
        Stamp(runs[i].face->drawing, runs[i].text, outline, *surface, lefts[i], baseline);
    }
    // The caller owns the surface and has to free it.
    return surface.release();
}

}  // namespace platform
