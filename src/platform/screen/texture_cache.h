#pragma once

#include <functional>
#include <unordered_map>

#include "platform/screen/sdl_support.h"

namespace platform {

// Textures by key, made when first drawn and dropped when no longer drawn: large ones soon, so that only one screen's
// art is in memory at a time.
class TextureCache {
public:
    struct Texture {
        Sdl<SDL_Texture> sdl;
        int width = 0, height = 0;
        uint64_t lastUsed = 0;
    };

    explicit TextureCache(SDL_Renderer* renderer);

    // Where the renderer can, colours are multiplied by their alpha, which keeps the edges of scaled sprites clean.
    SDL_BlendMode Blend() const { return blend_; }
    bool IsPremultiplied() const { return blend_ != SDL_BLENDMODE_BLEND; }

    bool IsEmpty() const { return textures_.empty(); }

    // Null when it is not loaded. It counts as a use.
    Texture* Find(const std::string& key);

    // The surface in the textures' format, its colours multiplied where they are to be. It may run on any thread.
    Sdl<SDL_Surface> Prepare(Sdl<SDL_Surface> surface, const std::string& what) const;

    // Takes the surface, after halving its size that many times.
    Texture& Add(const std::string& key, Sdl<SDL_Surface> surface, int halvings = 0) {
        return AddPrepared(key, Prepare(std::move(surface), key), halvings);
    }
    Texture& AddPrepared(const std::string& key, Sdl<SDL_Surface> surface, int halvings);

    // `readRow` fills in one row after the other.
    Texture& Add(const std::string& key, int width, int height, const std::function<void(Uint8*)>& readRow);

    // Makes room before a load. Call it once this frame's other textures have been looked up.
    void DropUnused(int leastPixels);
    void EndFrame();

private:
    SDL_Renderer* renderer_;
    SDL_BlendMode blend_;
    std::unordered_map<std::string, Texture> textures_;
    uint64_t frame_ = 0;
};

}  // namespace platform
