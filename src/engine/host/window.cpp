#include "engine/host/window.h"

#include "engine/render/gl.h"

#include <SDL2/SDL.h>

namespace engine {
namespace {
/// What a desktop display reports when it reports nothing.
constexpr float standardDpi = 96;
} // namespace

Window::Window() = default;
Window::~Window() {
    close();
}

bool Window::open(const WindowOptions& options) {
    close();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error_ = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    videoStarted_ = true;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.width, options.height, flags);
    if (!window_) {
        error_ = std::string("cannot open a window: ") + SDL_GetError();
        close();
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error_ = std::string("no OpenGL ES 3.0: ") + SDL_GetError();
        close();
        return false;
    }
    SDL_GL_MakeCurrent(window_, context_);
    gl::contextCreated();
    fullscreen_ = options.fullscreen;
    setVsync(options.vsync);
    lastDrawable_ = drawableSize();
    error_.clear();
    return true;
}

void Window::close() {
    if (context_) {
        gl::contextDestroyed();
        SDL_GL_DeleteContext(context_);
        context_ = nullptr;
    }
    if (window_) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    if (videoStarted_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        videoStarted_ = false;
    }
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
