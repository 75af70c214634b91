#pragma once
// The game's window over SDL2, with an OpenGL ES 3.0 context. Sizes come in two units: the window's, in
// which the desktop places it, and the drawable's, in pixels; on a high-density display the drawable is
// larger, and everything drawn uses the drawable. With SDL_VIDEODRIVER=offscreen the context is real but
// nothing is shown (tests and the drive tool).

#include <glm/vec2.hpp>

#include <functional>
#include <string>

union SDL_Event;
struct SDL_Window;

namespace engine {

struct WindowOptions {
    std::string title = "Zubotale";
    int width = 1280, height = 720; ///< window units
    bool fullscreen = false;
    bool vsync = true;
};

class Window {
public:
    Window();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// False when there is no display or no OpenGL ES 3.0; `error()` then says why in one line.
    bool open(const WindowOptions& options);
    const std::string& error() const { return error_; }
    bool isOpen() const { return window_ != nullptr; }

    glm::ivec2 drawableSize() const;
    glm::ivec2 windowSize() const;
    /// Drawable pixels per window unit (2 on a typical high-density display).
    float pixelScale() const;
    /// Dots per inch of the display the window is on (96 when the system does not say).
    float dpi() const;

    /// Vertical sync; false when the driver refuses.
    bool setVsync(bool on);
    bool vsync() const { return vsync_; }
    void setFullscreen(bool on);
    bool fullscreen() const { return fullscreen_; }
    /// The app's loop calls this on Alt+Enter.
    void toggleFullscreen() { setFullscreen(!fullscreen_); }
    bool minimised() const { return minimised_; }

    /// Hands every pending event to `handle`, after the window's own events have updated its state and
    /// raised the notifications below.
    void pumpEvents(const std::function<void(const SDL_Event&)>& handle);
    /// Shows the frame just drawn.
    void swap();

    /// The drawable changed size (pixels).
    std::function<void(int width, int height)> onResized;
    /// True when minimised, false when restored.
    std::function<void(bool minimised)> onMinimised;
    /// The window's close button, or the system asking the program to quit; once.
    std::function<void()> onClose;

    SDL_Window* sdlWindow() const { return window_; }

private:
    void close();
    void createWindow(const WindowOptions& options);
    void handleWindowEvent(const SDL_Event& e);
    void signalClose();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::string error_;
    bool vsync_ = false, fullscreen_ = false, minimised_ = false, closeSignalled_ = false;
    glm::ivec2 lastDrawable_{0};
};

} // namespace engine
