#include "platform/screen/renderer.h"

#include <SDL_image.h>
#include <fmt/format.h>
#include <malloc.h>

#include "platform/screen/jpeg_reader.h"

namespace platform {
namespace {

using engine::Quad;
using engine::Rect;

// The font is a little light for a game, so every letter is fattened by this share of its size.
constexpr float kWeight = 0.02F;

// Bilinear sampling sparkles beyond two texels a pixel. A shade less, so that art of twice the size is halved.
constexpr float kMostTexelsAPixel = 1.99F;

constexpr int kLargeTexture = 1 << 19;  // pixels
constexpr size_t kDecoders = 4;         // threads that decode the first frame's pictures
constexpr int kSlack = 2;               // pixels of stretch that nobody sees

int FontPixels(const Quad& quad) {
    return std::clamp(int(std::lround(quad.fontSize)), 1, 600);
}

float OutlinePixels(const Quad& quad) {
    return (kWeight + quad.outline) * float(FontPixels(quad));
}

SDL_Rect Rounded(float left, float top, float right, float bottom) {
    const auto round = [](float value) { return int(std::lround(value)); };
    return {round(left), round(top), round(right) - round(left), round(bottom) - round(top)};
}

SDL_Rect OnScreen(const Rect& box, float screenHeight) {
    return Rounded(box.min.x, screenHeight - box.max.y, box.max.x, screenHeight - box.min.y);
}

std::string Missing(const std::string& file) {
    return "the asset " + file + " is missing or damaged";
}

Uint8 Byte(float value) {
    return Uint8(std::lround(std::clamp(value, 0.F, 1.F) * 255));
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, fs::path assets, FontSet& fonts)
    : renderer_(renderer), assets_(std::move(assets)), fonts_(fonts), cache_(renderer) {
    // The decoders' first use sets them up, which must not happen on several threads at once.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_WEBP);
}

int Renderer::Halvings(const Quad& quad) const {
    const auto known = fileWidths_.find(std::string(quad.texture));
    // A sheet or a sliced sprite is drawn in parts at several scales, and stays as it is.
    if (known == fileWidths_.end() || quad.uv != Quad().uv) return 0;
    const float texelsAPixel = float(known->second) / std::max(quad.box.Size().x, 16.F);
    return std::max(0, int(std::ceil(std::log2(texelsAPixel / kMostTexelsAPixel))));
}

Renderer::Texture* Renderer::Cached(const Quad& quad) {
    key_.clear();
    if (quad.text.empty()) {
        fmt::format_to(std::back_inserter(key_), "{}/{}", quad.texture, Halvings(quad));
    } else {
        fmt::format_to(std::back_inserter(key_), "{} {} {}", FontPixels(quad), OutlinePixels(quad), quad.text);
    }
    return cache_.Find(key_);
}

Renderer::Texture& Renderer::Load(const Quad& quad) {
    if (Texture* loaded = Cached(quad)) return *loaded;
    if (!quad.text.empty())
        return cache_.Add(key_, Sdl<SDL_Surface>(fonts_.Render(quad.text, FontPixels(quad), OutlinePixels(quad))));

    const fs::path file = assets_ / quad.texture;
    const bool backdrop = file.extension() == ".jpg";
    // A new backdrop means a new screen, which has no use for the small things of the last one either.
    if (!backdrop) cache_.DropUnused(kLargeTexture);
    const auto halvingsAt = [&](int width) {
        fileWidths_[std::string(quad.texture)] = width;
        Cached(quad);  // its key depends on the width
        return Halvings(quad);
    };
    if (backdrop) {
        MakeRoomForBackdrop();
        JpegReader reader(file);
        reader.Begin(halvingsAt(reader.FullWidth()));
        return cache_.Add(key_, reader.Width(), reader.Height(), [&](Uint8* row) { reader.ReadRow(row); });
    }
    Sdl<SDL_Surface> surface = Decode(file);
    const int halvings = halvingsAt(surface->w);
    return cache_.AddPrepared(key_, std::move(surface), halvings);
}

void Renderer::MakeRoomForBackdrop() {
    cache_.DropUnused(0);
    ReleaseDropped();
    malloc_trim(0);  // what the last screen freed would otherwise stay beside the new picture
}

void Renderer::ReleaseDropped() {
    // A driver frees a texture's memory only once the drawing that used it is done: without the wait, the last
    // screen's textures would still be held while the next one's are made.
    SDL_RenderFlush(renderer_);
    if (SDL_GL_GetCurrentContext() == nullptr) return;
    using Finish = void (*)();
    if (const auto finish = reinterpret_cast<Finish>(SDL_GL_GetProcAddress("glFinish"))) finish();
}

void Renderer::DecodeAhead(const engine::DrawList& list) {
    bool backdrop = false;
    std::vector<fs::path> files;
    for (size_t i = list.firstVisible; i < list.quads.size(); ++i) {
        const Quad& quad = list.quads[i];
        if (textures_[i] || quad.texture.empty() || !quad.text.empty()) continue;
        fs::path file = assets_ / quad.texture;
        if (file.extension() == ".jpg") {
            backdrop = true;
        } else if (std::ranges::find(files, file) == files.end()) {
            files.push_back(std::move(file));
        }
    }
    // In the first frame nothing else is held, and its pictures are decoded side by side. Later the last screen's
    // art is still in memory, and only a new backdrop, read on this thread, has one decoding thread beside it.
    const bool first = cache_.IsEmpty();
    if (!backdrop && !first) return;
    // Before the new pictures take memory, as the backdrop would have done.
    if (backdrop) MakeRoomForBackdrop();
    if (files.empty()) return;
    const size_t batches = first ? std::min(files.size(), kDecoders) : 1;
    for (size_t b = 0; b < batches; ++b) {
        Batch& batch = decoding_.emplace_back();
        for (size_t i = b; i < files.size(); i += batches) batch.files.push_back(files[i].string());
        batch.result = std::async(std::launch::async, [this, names = batch.files] {
            DecodedFiles decoded;
            for (const std::string& name : names) {
                Decoded& picture = decoded[name];
                try {
                    picture.surface = cache_.Prepare(Own(IMG_Load(name.c_str()), Missing(name)), name);
                } catch (const std::runtime_error& error) {
                    picture.error = error.what();
                }
            }
            return decoded;
        });
    }
}

void Renderer::ForgetDecoded() {
    decoding_.clear();  // which waits for what is still being decoded
    decoded_.clear();
}

Sdl<SDL_Surface> Renderer::Decode(const fs::path& file) {
    for (Batch& batch : decoding_) {
        if (!batch.result.valid() || std::ranges::find(batch.files, file.string()) == batch.files.end()) continue;
        DecodedFiles decoded = batch.result.get();
        decoded_.merge(decoded);
    }
    const auto found = decoded_.find(file.string());
    if (found == decoded_.end()) return cache_.Prepare(Own(IMG_Load(file.c_str()), Missing(file)), file.string());
    Decoded decoded = std::move(found->second);
    decoded_.erase(found);
    if (!decoded.surface) throw std::runtime_error(decoded.error);
    return std::move(decoded.surface);
}

void Renderer::Paint(const engine::DrawList& list) {
    // First what is loaded, so that whatever is left over may make room for the rest.
    const auto isTextured = [](const Quad& quad) { return !quad.texture.empty() || !quad.text.empty(); };
    textures_.clear();
    for (const Quad& quad : list.quads) textures_.push_back(isTextured(quad) ? Cached(quad) : nullptr);
    // A backdrop is read on this thread; the other pictures that the frame lacks are meanwhile decoded on another.
    ForgetDecoded();
    DecodeAhead(list);

    if (list.firstVisible == 0) {
        SDL_SetRenderDrawColor(renderer_, Byte(list.background.r), Byte(list.background.g), Byte(list.background.b),
                               255);
        SDL_RenderClear(renderer_);
    }
    for (size_t i = list.firstVisible; i < list.quads.size(); ++i) {
        const Quad& quad = list.quads[i];
        if (!textures_[i] && isTextured(quad)) textures_[i] = &Load(quad);
        PaintQuad(quad, textures_[i], list.screen.y);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    ForgetDecoded();
    cache_.EndFrame();
}

SDL_Texture* Renderer::VideoTexture(const engine::VideoFrame& frame) {
    int width = 0, height = 0;
    if (video_) SDL_QueryTexture(video_.get(), nullptr, nullptr, &width, &height);
    if (width != frame.width || height != frame.height) {
        video_ = Own(
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_IYUV, SDL_TEXTUREACCESS_STREAMING, frame.width, frame.height),
            "cannot show a video");
        SDL_SetTextureScaleMode(video_.get(), SDL_ScaleModeLinear);
    }
    SDL_UpdateTexture(video_.get(), nullptr, frame.planes.data(), frame.width);
    return video_.get();
}

void Renderer::PaintQuad(const Quad& quad, const Texture* texture, float screenHeight) {
    const bool clipped = quad.degrees != 0 || quad.box.Intersect(quad.clip) != quad.box;
    const SDL_Rect clip = OnScreen(quad.clip, screenHeight), whole = OnScreen(quad.box, screenHeight);
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    // Without blending, a renderer that works in tiles can skip all that lies beneath.
    const SDL_BlendMode blend = quad.opaque ? SDL_BLENDMODE_NONE : cache_.Blend();
    const float fade = cache_.IsPremultiplied() ? quad.color.a : 1;
    const engine::Color color = quad.color * engine::Color{fade, fade, fade};
    if (quad.video) {
        SDL_Texture* video = VideoTexture(*quad.video);
        SDL_SetTextureColorMod(video, Byte(color.r), Byte(color.g), Byte(color.b));
        SDL_RenderCopy(renderer_, video, nullptr, &whole);
        return;
    }
    if (!texture) {
        SDL_SetRenderDrawBlendMode(renderer_, blend);
        SDL_SetRenderDrawColor(renderer_, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
        SDL_RenderFillRect(renderer_, &whole);
        return;
    }

    const engine::Vec2 texels{float(texture->width), float(texture->height)};
    const engine::Vec2 from = quad.uv.min * texels, to = quad.uv.max * texels;
    const SDL_Rect source = Rounded(from.x, from.y, to.x, to.y);
    const Rect box = quad.text.empty() ? quad.box : Rect::Around(quad.box.Centre(), texels);
    const SDL_Rect snapped = OnScreen(box, screenHeight);
    // Without a graphics card, filtering is half the cost of a pixel. It adds nothing to text, to a backdrop at its own
    // size or to the flat middle of a panel.
    const bool unscaled = std::abs(source.w - snapped.w) <= kSlack && std::abs(source.h - snapped.h) <= kSlack;
    const bool crisp = !quad.text.empty() || (quad.opaque && (unscaled || quad.uv != Quad().uv));
    SDL_SetTextureScaleMode(texture->sdl.get(),
                            crisp && quad.degrees == 0 ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    // Text and art at its own size sit on whole pixels. So does everything in the software renderer, which would leave
    // gaps between slices. Elsewhere a slice keeps the edges that it shares with its neighbours, and the card fills
    // each pixel along them once: one slice rounded beside another that is not would leave a column empty.
    const bool onPixels = !quad.text.empty() || (crisp && quad.uv == Quad().uv);
    const SDL_FRect target = onPixels || !cache_.IsPremultiplied()
                                 ? SDL_FRect{float(snapped.x), float(snapped.y), float(snapped.w), float(snapped.h)}
                                 : SDL_FRect{box.min.x, screenHeight - box.max.y, box.Size().x, box.Size().y};
    SDL_SetTextureBlendMode(texture->sdl.get(), blend);
    SDL_SetTextureColorMod(texture->sdl.get(), Byte(color.r), Byte(color.g), Byte(color.b));
    SDL_SetTextureAlphaMod(texture->sdl.get(), Byte(color.a));
    SDL_RenderCopyExF(renderer_, texture->sdl.get(), &source, &target, -quad.degrees, nullptr, SDL_FLIP_NONE);
}

}  // namespace platform
