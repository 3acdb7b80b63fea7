// What a graphics card draws, without a display: SDL's offscreen driver with a software OpenGL.
#include <SDL.h>

#include <ranges>

#include "platform/screen/renderer.h"
#include "support/game_test.h"

namespace {

class CardRenderer : public GameTest {
protected:
    ~CardRenderer() override {
        renderer_.reset();
        window_.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // False where no card, not even a software one, can be had.
    bool Open() {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
        window_.reset(SDL_CreateWindow("", 0, 0, int(options.screen.x), int(options.screen.y),
                                       SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
        if (window_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
        SDL_RendererInfo info{};
        return renderer_ && SDL_GetRendererInfo(renderer_.get(), &info) == 0 && info.name == std::string("opengl");
    }

    // Top-left pixels, RGB.
    std::vector<Uint32> Paint(const engine::DrawList& list) {
        platform::Desktop& desktop = driver->GetGame().GetDesktop();
        platform::Renderer(renderer_.get(), desktop.folder.Assets(), desktop.fonts).Paint(list);
        std::vector<Uint32> pixels(size_t(list.screen.x * list.screen.y));
        SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGB888, pixels.data(), int(list.screen.x) * 4);
        return pixels;
    }

private:
    platform::Sdl<SDL_Window> window_;
    platform::Sdl<SDL_Renderer> renderer_;
};

TEST_F(CardRenderer, LeavesNoSeamBetweenTheSlicesOfAPanel) {
    // At 4:3 the edges of the message's panel fall halfway across pixels.
    options.screen = {1440, 1080};
#ifdef __SANITIZE_ADDRESS__
    // The software OpenGL driver keeps memory that it never frees, and is unloaded before the leak check can name it.
    GTEST_SKIP() << "the release build checks the drawing";
#endif
    if (!Open()) GTEST_SKIP() << "no OpenGL renderer without a display";
    Launch();
    Tap("accept");
    WaitForCurtain();
    Back();
    Wait(1);

    engine::DrawList panel = World::Current().Draw();
    std::erase_if(panel.quads, [](const engine::Quad& quad) { return quad.texture != "ui/panel.webp"; });
    panel.firstVisible = 0;
    panel.background = {0, 0, 0};
    // The message's panel is drawn last, and its flat middle is the part that hides what lies beneath.
    const auto middle = std::ranges::find_if(panel.quads | std::views::reverse, &engine::Quad::opaque);
    ASSERT_NE(middle, panel.quads.rend());
    const Rect box = middle->box;
    ASSERT_EQ(box.min.x - std::floor(box.min.x), 0.5F) << "the panel no longer sits across pixels";

    const std::vector<Uint32> pixels = Paint(panel);
    const int row = int(panel.screen.y - box.Centre().y), width = int(panel.screen.x);
    const Uint32 flat = pixels[size_t(row * width + int(box.Centre().x))];
    for (int x = int(box.min.x) - 1; x <= int(box.max.x); ++x)
        EXPECT_EQ(pixels[size_t(row * width + x)], flat) << "at x " << x << ", y " << row;
}

}  // namespace
