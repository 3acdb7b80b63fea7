#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace platform {

struct SdlDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using Sdl = std::unique_ptr<T, SdlDeleter>;

// Takes what SDL has made, or throws with `what` and SDL's reason.
template <class T>
Sdl<T> Own(T* made, const std::string& what) {
    if (!made) throw std::runtime_error(what + ": " + SDL_GetError());
    return Sdl<T>(made);
}

// In memory the alpha is the fourth byte, whatever the machine.
constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_BGRA32;

inline Sdl<SDL_Surface> NewSurface(int width, int height) {
    return Own(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kPixelFormat), "cannot make a surface");
}

inline Uint8* RowOf(const SDL_Surface& surface, int y) {
    return static_cast<Uint8*>(surface.pixels) + ptrdiff_t(y) * surface.pitch;
}

}  // namespace platform
