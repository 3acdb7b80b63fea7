/*
 * Turns pictures into SDL textures and keeps them by key while frames go on using them. A decoded
 * surface is halved as often as asked and copied into its texture strip by strip; a caller that
 * reads row by row fills the strips directly. A frame counter stamps an entry when it is found or
 * added, and both ways of dropping textures go by that stamp.
 */
#include "platform/screen/texture_cache.h"

#include <algorithm>

namespace platform {
namespace {

constexpr uint64_t kFramesKept = 120;
constexpr int kStripRows = 64;
constexpr ptrdiff_t kDepth = 4;  // bytes a pixel

// The alpha itself stays as it is. A channel of 200 at alpha 128 becomes 100, rounded down.
void Premultiply(const SDL_Surface& surface) {
    for (int y = 0; y < surface.h; ++y) {
        Uint8* pixel = RowOf(surface, y);
        for (int x = 0; x < surface.w; ++x, pixel += 4) {
            for (int channel = 0; channel < 3; ++channel) pixel[channel] = Uint8(pixel[channel] * pixel[3] / 255);
        }
    }
}

// Averages blocks of two by two pixels, channel by channel, where the added 2 rounds to the
// nearest value. An odd last row or column is left out: 5 by 3 becomes 2 by 1.
Sdl<SDL_Surface> Halve(const SDL_Surface& source) {
    Sdl<SDL_Surface> half = NewSurface(source.w / 2, source.h / 2);
    for (int y = 0; y < half->h; ++y) {
        const Uint8 *upper = RowOf(source, 2 * y), *lower = RowOf(source, 2 * y + 1);
        Uint8* out = RowOf(*half, y);
        for (int x = 0; x < half->w; ++x, upper += kDepth, lower += kDepth) {
            for (int i = 0; i < kDepth; ++i, ++upper, ++lower)
                *out++ = Uint8((upper[0] + upper[kDepth] + lower[0] + lower[kDepth] + 2) / 4);
        }
    }
    return half;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer)
    : renderer_(renderer),
      blend_(SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                        SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                        SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD)) {
    // The software renderer has no such mode.
    if (SDL_SetRenderDrawBlendMode(renderer_, blend_) != 0) blend_ = SDL_BLENDMODE_BLEND;
}

// The pointer survives later additions, as an unordered_map does not move its elements, and the
// new stamp keeps DropUnused off it until the frame ends.
TextureCache::Texture* TextureCache::Find(const std::string& key) {
    const auto found = textures_.find(key);
    if (found == textures_.end()) return nullptr;
    found->second.lastUsed = frame_;
    return &found->second;
}

Sdl<SDL_Surface> TextureCache::Prepare(Sdl<SDL_Surface> surface, const std::string& what) const {
    if (surface->format->format != kPixelFormat) {
        surface = Own(SDL_ConvertSurfaceFormat(surface.get(), kPixelFormat, 0), "cannot convert " + what);
    }
    if (IsPremultiplied()) Premultiply(*surface);
    return surface;
}

TextureCache::Texture& TextureCache::AddPrepared(const std::string& key, Sdl<SDL_Surface> surface, int halvings) {
    // Stops early when a side is down to one pixel, which another halving would turn into none.
    for (; halvings > 0 && std::min(surface->w, surface->h) >= 2; --halvings) surface = Halve(*surface);
    int y = 0;
    return Add(key, surface->w, surface->h,
               [&](Uint8* row) { std::copy_n(RowOf(*surface, y++), surface->w * kDepth, row); });
}

TextureCache::Texture& TextureCache::Add(const std::string& key, int width, int height,
                                         const std::function<void(Uint8*)>& readRow) {
    Sdl<SDL_Texture> texture = Own(SDL_CreateTexture(renderer_, kPixelFormat, SDL_TEXTUREACCESS_STATIC, width, height),
                                   "cannot make a texture for " + key);
    const Sdl<SDL_Surface> strip = NewSurface(width, std::min(height, kStripRows));
    // A height of 150 goes up as 64, 64 and 22 rows, all through the same strip.
    for (int top = 0; top < height; top += kStripRows) {
        const SDL_Rect rows{0, top, width, std::min(kStripRows, height - top)};
        for (int y = 0; y < rows.h; ++y) readRow(RowOf(*strip, y));
        SDL_UpdateTexture(texture.get(), &rows, strip->pixels, strip->pitch);
    }
    return textures_[key] = {std::move(texture), width, height, frame_};
}

void TextureCache::DropUnused(int leastPixels) {
    std::erase_if(textures_, [&](const auto& entry) {
        return entry.second.lastUsed != frame_ && entry.second.width * entry.second.height >= leastPixels;
    });
}

void TextureCache::EndFrame() {
    // The sweep runs every 30 frames, so a texture last used in frame 10 goes at frame 150, not at
    // 120, when it is only 110 frames old.
    if (++frame_ % (kFramesKept / 4) != 0) return;
    std::erase_if(textures_, [this](const auto& entry) { return frame_ - entry.second.lastUsed > kFramesKept; });
}

}  // namespace platform
