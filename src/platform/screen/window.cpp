/*
 * Opens the game's window through SDL, turns SDL's events into the engine's input and shows draw
 * lists; a separate function paints a list into a PNG file instead. The state holds the SDL
 * objects, and the painter on top of them is made with the first frame. Positions go from the
 * window's points to the renderer's pixels, with y turned upwards. Each round of events also notes
 * whether the window is minimised, which decides if the next round waits.
 */
#include "platform/screen/window.h"

#include <SDL_image.h>
#include <malloc.h>
#include <unistd.h>

#include "platform/screen/renderer.h"

namespace platform {

using engine::InputEvent;
using engine::Vec2;

// The order of the members matters. They are destroyed in reverse, so the painter frees its
// textures before the SDL renderer goes, and that goes before its window.
struct Window::State {
    fs::path assets;
    Sdl<SDL_Window> window;
    Sdl<SDL_Renderer> sdlRenderer;
    std::optional<Renderer> renderer;
    bool passesLetters = false;
    bool minimised = false;

    // From the window's points, y down, to pixels, y up.
    Vec2 ToPixels(int x, int y, Vec2 pixels) const {
        // In a window of 800 by 450 points that has 1600 by 900 pixels, the point (200, 90)
        // becomes (400, 720).
        int width = 1, height = 1;
        SDL_GetWindowSize(window.get(), &width, &height);
        return Vec2{float(x) / float(width), 1 - float(y) / float(height)} * pixels;
    }

    std::optional<InputEvent> Key(const SDL_KeyboardEvent& event) const {
        using enum InputEvent::Type;
        const SDL_Keycode key = event.keysym.sym;
        // This comes before the test for repeats, so that holding the key goes on deleting. The
        // keys below count once for each press.
        if (key == SDLK_BACKSPACE) return InputEvent{kBackspace};
        if (event.repeat) return std::nullopt;
        if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) return InputEvent{kBack};
        if (key == SDLK_RETURN || key == SDLK_KP_ENTER) return InputEvent{kEnter};
        // SDL's codes for these keys are the lower-case ASCII letters, so the cast yields the
        // letter, with or without Shift.
        if (passesLetters && key >= SDLK_a && key <= SDLK_z) return InputEvent{.type = kLetter, .text = {char(key)}};
        return std::nullopt;
    }

    // SDL reports a finger as the left button, too.
    std::optional<InputEvent> Translate(const SDL_Event& event, Vec2 pixels) const {
        using enum InputEvent::Type;
        switch (event.type) {
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
                return InputEvent{event.button.state == SDL_PRESSED ? kPress : kRelease,
                                  ToPixels(event.button.x, event.button.y, pixels)};
            case SDL_MOUSEMOTION:
                return InputEvent{kMove, ToPixels(event.motion.x, event.motion.y, pixels)};
            case SDL_MOUSEWHEEL:
                // SDL counts up and right as positive. With y subtracted, scrolling down or to the
                // right gives a positive amount.
                return InputEvent{kWheel, ToPixels(event.wheel.mouseX, event.wheel.mouseY, pixels),
                                  event.wheel.preciseX - event.wheel.preciseY};
            case SDL_TEXTINPUT:
                return InputEvent{.type = kText, .text = event.text.text};
            case SDL_KEYDOWN:
                return Key(event.key);
            default:
                return std::nullopt;
        }
    }
};

namespace {

void StartVideo() {
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // The click that gives the window the focus also reaches the game, instead of being swallowed.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Without a display SDL falls back on drivers that show nothing.
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // SDL has no driver to name unless the start succeeded, and a string cannot be made from its
    // null.
    const std::string driver = started ? SDL_GetCurrentVideoDriver() : "";
    // A driver that shows nothing is accepted if SDL_VIDEODRIVER is set, since it was then asked
    // for.
    if (!started || ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER"))) {
        throw std::runtime_error("there is no display to open a window on; start the game from a graphical desktop");
    }
}

Vec2 DefaultSize() {
    // These numbers stand if SDL cannot tell the desktop's bounds.
    SDL_Rect desktop{0, 0, 1600, 900};
    SDL_GetDisplayUsableBounds(0, &desktop);
    // Whole units keep the shape at exactly 16 to 9. A usable area of 1920 by 1040 gives a unit of
    // 98, and so a window of 1568 by 882.
    const float unit = std::floor(0.85F * std::min(float(desktop.w) / 16, float(desktop.h) / 9));
    return {16 * unit, 9 * unit};
}

}  // namespace

Window::Window(const Options& options, const fs::path& assets) : state_(std::make_unique<State>()) {
    // Left to adapt, the allocator keeps freed pictures in its heap, and the game grows with every level.
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
    // That also fixes when it shrinks the heap, and a software driver's scratch memory would be returned every frame.
    mallopt(M_TRIM_THRESHOLD, 32 << 20);
    // Video has to run before DefaultSize can ask for the desktop's bounds and before a window can
    // be made.
    StartVideo();
    state_->assets = assets;
    state_->passesLetters = options.passesLetters;
    const Vec2 size = options.size ? *options.size : DefaultSize();
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // nothing here has depth, and the buffer would be 8 MB
    // Asking for OpenGL here spares SDL from making the window a second time for the renderer.
    const Uint32 flags =
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    const auto create = [&](Uint32 more) {
        return SDL_CreateWindow("Emberquay", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(size.x), int(size.y),
                                flags | more);
    };
    SDL_Window* window = create(SDL_WINDOW_OPENGL);
    // If no window with OpenGL can be had, a plain one is tried, and only its failure is thrown.
    state_->window = Own(window ? window : create(0), "cannot open a window");
    window = state_->window.get();
    SDL_SetWindowMinimumSize(window, 480, 270);
    // The game runs without its icon, so a failed load is passed over here.
    if (const Sdl<SDL_Surface> icon{IMG_Load((assets / "ui/app.webp").c_str())}) SDL_SetWindowIcon(window, icon.get());
    state_->sdlRenderer = Own(SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC), "cannot draw in the window");
}

Window::~Window() {
    // Left to the member's own destructor, the window and its renderers would go only after SDL's
    // video had been shut down.
    state_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 Window::PixelSize() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(state_->sdlRenderer.get(), &width, &height);
    // Never less than one pixel, so that a size may be divided by.
    return {float(std::max(width, 1)), float(std::max(height, 1))};
}

bool Window::IsMinimised() const {
    return state_->minimised;
}

Window::Events Window::TakeEvents() {
    // Given no event to fill, SDL leaves the one that ends the wait in its queue, where the loop
    // below finds it.
    if (state_->minimised) SDL_WaitEventTimeout(nullptr, 1000);
    Events events;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        events.closed |= event.type == SDL_QUIT;
        if (auto input = state_->Translate(event, PixelSize())) events.input.push_back(std::move(*input));
    }
    // Read after the loop, because polling is what brings the window's flags up to date.
    state_->minimised = (SDL_GetWindowFlags(state_->window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
    return events;
}

void Window::AcceptText(bool accept) {
    if (accept == bool(SDL_IsTextInputActive())) return;
    if (accept) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

void Window::Present(const engine::DrawList& list, FontSet& fonts) {
    // The fonts arrive only with a list, so the painter cannot be made earlier. It keeps a
    // reference to those of the first call, which must live as long as it paints.
    if (!state_->renderer) state_->renderer.emplace(state_->sdlRenderer.get(), state_->assets, fonts);
    state_->renderer->Paint(list);
    SDL_RenderPresent(state_->sdlRenderer.get());
}

// It does nothing when stderr is a terminal or when neither variable is set.
void Window::ShowError(const std::string& message) {
    // A desktop sets this for the programs that it starts from an entry.
    if (!isatty(STDERR_FILENO) && (SDL_getenv("GIO_LAUNCHED_DESKTOP_FILE") || SDL_getenv("DESKTOP_STARTUP_ID"))) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Emberquay", message.c_str(), nullptr);
    }
}

void SaveScreenshot(const engine::DrawList& list, const fs::path& assets, FontSet& fonts, const fs::path& file) {
    // Declared before the renderers, the surface outlives both of them, and the software renderer
    // draws straight into its pixels.
    const Sdl<SDL_Surface> surface =
        Own(SDL_CreateRGBSurfaceWithFormat(0, int(list.screen.x), int(list.screen.y), 32, SDL_PIXELFORMAT_RGB888),
            "cannot make a surface");
    const Sdl<SDL_Renderer> software = Own(SDL_CreateSoftwareRenderer(surface.get()), "cannot draw");
    Renderer renderer(software.get(), assets, fonts);
    renderer.Paint(list);
    // SDL may hold drawing commands back in a batch. Without the flush the file could lack some of
    // them.
    SDL_RenderFlush(software.get());
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error("cannot write " + file.string() + ": " + SDL_GetError());
}

}  // namespace platform
