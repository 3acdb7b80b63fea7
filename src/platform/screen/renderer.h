#pragma once

#include <future>

#include "platform/screen/font_set.h"
#include "platform/screen/texture_cache.h"

namespace platform {

// Paints the engine's draw lists with an SDL renderer.
class Renderer {
public:
    Renderer(SDL_Renderer* renderer, fs::path assets, FontSet& fonts);

    // Throws, naming the file, when a texture is missing or damaged.
    void Paint(const engine::DrawList& list);

private:
    using Texture = TextureCache::Texture;

    // A picture file read into memory, or why it could not be.
    struct Decoded {
        Sdl<SDL_Surface> surface;
        std::string error;
    };
    using DecodedFiles = std::unordered_map<std::string, Decoded>;
    // Some of a frame's picture files, being decoded on a thread of their own.
    struct Batch {
        std::vector<std::string> files;
        std::future<DecodedFiles> result;
    };

    Texture* Cached(const engine::Quad& quad);
    Texture& Load(const engine::Quad& quad);
    int Halvings(const engine::Quad& quad) const;
    void MakeRoomForBackdrop();
    void ReleaseDropped();
    void DecodeAhead(const engine::DrawList& list);
    void ForgetDecoded();
    Sdl<SDL_Surface> Decode(const fs::path& file);
    SDL_Texture* VideoTexture(const engine::VideoFrame& frame);
    void PaintQuad(const engine::Quad& quad, const Texture* texture, float screenHeight);

    SDL_Renderer* renderer_;
    fs::path assets_;
    FontSet& fonts_;
    TextureCache cache_;
    std::unordered_map<std::string, int> fileWidths_;  // of the textures met so far
    std::vector<Texture*> textures_;                   // of this frame's quads
    std::string key_;                                  // of the quad last looked up
    Sdl<SDL_Texture> video_;
    std::vector<Batch> decoding_;  // this frame's new pictures, beside its backdrop
    DecodedFiles decoded_;
};

}  // namespace platform
