#include "engine/host/window.h"

#include "engine/render/gl.h"

#include <SDL2/SDL.h>

#include <string_view>
#include <vector>

namespace engine {
namespace {
/// What a desktop display reports when it reports nothing.
constexpr float standardDpi = 96;

/// Windows closed in this process, hidden with their contexts for the next window of the same size. The
/// GL driver leaks on every context it tears down and is slow to set one up, and tests open many.
struct Spare {
    SDL_Window* window;
    SDL_GLContext context;
    glm::ivec2 size;
};
std::vector<Spare>& spares() {
    static std::vector<Spare> list;
    return list;
}
/// True when SDL found no display and quietly chose a driver that draws nowhere, which only a caller who
/// names it in SDL_VIDEODRIVER (the tests, the drive tool) wants.
bool fellBackToNoScreen() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return false;
    std::string_view current(driver);
    if (current != "offscreen" && current != "dummy") return false;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return !asked || std::string_view(asked).find(current) == std::string_view::npos;
}
} // namespace

Window::Window() = default;
Window::~Window() {
    close();
}

bool Window::open(const WindowOptions& options) {
    close();
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error_ = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    if (fellBackToNoScreen()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        error_ = "cannot open a window: no display (neither DISPLAY nor WAYLAND_DISPLAY leads to one)";
        return false;
    }
    // An offscreen window never has the focus, and without it the gamepads would be ignored.
    if (const char* driver = SDL_GetCurrentVideoDriver(); driver && std::string_view(driver) == "offscreen")
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    auto& pool = spares();
    for (auto it = pool.begin(); it != pool.end(); ++it)
        if (it->size == glm::ivec2(options.width, options.height)) {
            window_ = it->window;
            context_ = it->context;
            pool.erase(it);
            SDL_SetWindowTitle(window_, options.title.c_str());
            SDL_ShowWindow(window_);
            break;
        }
    if (!window_) createWindow(options);
    if (!window_ || !context_) return false;
    SDL_GL_MakeCurrent(window_, context_);
    gl::contextCreated();
    fullscreen_ = false;
    minimised_ = false;
    closeSignalled_ = false;
    setFullscreen(options.fullscreen);
    setVsync(options.vsync);
    lastDrawable_ = drawableSize();
    error_.clear();
    return true;
}

void Window::createWindow(const WindowOptions& options) {
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.width, options.height, flags);
    if (!window_) {
        error_ = std::string("cannot open a window: ") + SDL_GetError();
        return;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error_ = std::string("no OpenGL ES 3.0: ") + SDL_GetError();
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
}

void Window::close() {
    if (!window_) return;
    gl::contextDestroyed();
    setFullscreen(false);
    SDL_HideWindow(window_);
    spares().push_back({window_, context_, windowSize()});
    window_ = nullptr;
    context_ = nullptr;
    // The video subsystem stays up for the life of the process: shutting it down unloads the GL driver,
    // and a driver unloaded mid-run leaves its allocations unaccounted for (and is slow to load again).
}

glm::ivec2 Window::drawableSize() const {
    glm::ivec2 s(0);
    if (window_) SDL_GL_GetDrawableSize(window_, &s.x, &s.y);
    return s;
}

glm::ivec2 Window::windowSize() const {
    glm::ivec2 s(0);
    if (window_) SDL_GetWindowSize(window_, &s.x, &s.y);
    return s;
}

float Window::pixelScale() const {
    glm::ivec2 w = windowSize();
    return w.x > 0 ? float(drawableSize().x) / float(w.x) : 1.0f;
}

float Window::dpi() const {
    float diagonal = 0, horizontal = 0, vertical = 0;
    if (window_ &&
        SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &diagonal, &horizontal, &vertical) == 0 &&
        horizontal > 0)
        return horizontal;
    return standardDpi * pixelScale();
}

bool Window::setVsync(bool on) {
    if (!context_) return false;
    vsync_ = SDL_GL_SetSwapInterval(on ? 1 : 0) == 0 && on;
    return vsync_ == on;
}

void Window::setFullscreen(bool on) {
    if (!window_ || on == fullscreen_) return;
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) fullscreen_ = on;
}

void Window::handleWindowEvent(const SDL_Event& e) {
    if (e.type == SDL_QUIT) {
        signalClose();
        return;
    }
    if (e.type != SDL_WINDOWEVENT || SDL_GetWindowID(window_) != e.window.windowID) return;
    switch (e.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED: {
        glm::ivec2 d = drawableSize();
        if (d != lastDrawable_ && d.x > 0 && d.y > 0) {
            lastDrawable_ = d;
            if (onResized) onResized(d.x, d.y);
        }
        break;
    }
    case SDL_WINDOWEVENT_MINIMIZED:
        if (!minimised_) {
            minimised_ = true;
            if (onMinimised) onMinimised(true);
        }
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        if (minimised_) {
            minimised_ = false;
            if (onMinimised) onMinimised(false);
        }
        break;
    case SDL_WINDOWEVENT_CLOSE:
        signalClose();
        break;
    default:
        break;
    }
}

void Window::signalClose() {
    // Closing the last window brings a window event and a quit event: one notification.
    if (closeSignalled_) return;
    closeSignalled_ = true;
    if (onClose) onClose();
}

void Window::pumpEvents(const std::function<void(const SDL_Event&)>& handle) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (window_) handleWindowEvent(e);
        if (handle) handle(e);
    }
}

void Window::swap() {
    if (window_) SDL_GL_SwapWindow(window_);
}

} // namespace engine
