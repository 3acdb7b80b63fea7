// The yardstick: a window that draws one full-screen texture as fast as it can.
#include <SDL.h>

#include <vector>

int main() {
    constexpr int kWidth = 1920, kHeight = 1080;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("Bare window", 0, 0, kWidth, kHeight, 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kWidth, kHeight);
    if (!texture) return 1;
    // The temporary vector lives until the call returns, by which time SDL has taken over the
    // pixels. The last argument is the length of a row in bytes: 1920 pixels of 4 bytes make 7680.
    SDL_UpdateTexture(texture, nullptr, std::vector<Uint32>(size_t(kWidth) * kHeight, 0xff4080c0).data(), kWidth * 4);
    while (!SDL_QuitRequested()) {
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
    }
    SDL_Quit();
    return 0;
}
