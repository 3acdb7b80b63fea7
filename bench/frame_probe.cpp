// Preloaded into an unchanged program, it writes the time of every frame that the program shows to standard output.
#include <dlfcn.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

extern "C" void SDL_RenderPresent(void* renderer) {
    static const auto present = reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    present(renderer);
    const auto now = std::chrono::steady_clock::now();
    if (write(STDOUT_FILENO, &now, sizeof now) < 0) std::abort();
}
