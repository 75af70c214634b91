#pragma once
// Player input. Named actions ("Jump", "Move Horizontal") are bound in content/input.json to keys, mouse
// buttons and gamepad buttons and axes. Everything is sampled once per frame, before the steps, from the
// events of that frame: a press and release within one frame is never lost (the action reads as down and up
// in that frame), and losing focus releases what was held. Gamepads may be plugged and unplugged at any time.
// Screen coordinates are drawable pixels from the bottom left: (0, 0) is the bottom-left corner of the
// window and (width, height) its top-right one, on high-density displays too.

#include "engine/base/event.h"
#include "engine/input/rebinding.h"
#include "engine/scene/world.h"

#include <glm/vec2.hpp>

#include <memory>
#include <optional>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Touch {
    int id = 0;
    glm::vec2 position{0};
    glm::vec2 delta{0};
    enum class Phase { Began, Moved, Stationary, Ended, Cancelled } phase = Phase::Began;
    float heldSeconds = 0;
};

struct Joystick {
    int instanceId = 0;
    std::string name; ///< the hardware name as the device reports it
};

class Input : public Module {
public:
    explicit Input(World& world);
    ~Input() override;

    /// Reads the action bindings; errors are reported as content errors.
    void loadBindings(const Value& bindings, std::string_view file);

    // Actions, for the one player. Reading an action that has no binding gives 0 or false and logs one
    // warning for that name.
    bool hasAction(std::string_view action) const;
    float axis(std::string_view action) const; ///< -1..1
    glm::vec2 axis2D(std::string_view horizontal, std::string_view vertical) const;
    bool held(std::string_view action) const;
    bool down(std::string_view action) const; ///< went down in this frame (true for the whole frame)
    bool up(std::string_view action) const;
    bool negativeHeld(std::string_view action) const;
    bool negativeDown(std::string_view action) const;

    // Mouse (buttons 0 left, 1 right, 2 middle).
    glm::vec2 mousePosition() const { return mouse_; }
    bool mouseHeld(int button) const;
    bool mouseDown(int button) const;
    bool mouseUp(int button) const;
    glm::vec2 mouseWheel() const { return wheel_; }
    bool mousePresent() const { return mousePresent_; }

    // Fingers.
    const std::vector<Touch>& touches() const { return touches_; }
    size_t touchCount() const { return touches_.size(); }

    // Keys by name ("Space", "A", "Escape", "F1"), for tools and debug only.
    bool keyHeld(std::string_view key) const;
    bool keyDown(std::string_view key) const;

    const std::vector<Joystick>& joysticks() const { return joysticks_; }
    /// Raised after a gamepad was plugged in or out.
    Event<> onJoysticksChanged;

    /// A key, mouse button, finger or gamepad button went down in this frame.
    bool anyPressed() const { return anyPressed_; }

    /// Text typed this frame (UTF-8).
    const std::string& text() const { return text_; }

    // Rebinding, for a controls screen. Each side of an action has a first key and a first gamepad button
    // that the player may change; the other bindings from content stay, so the menus keep their arrows.
    /// The name of the first key ("Space") or gamepad button ("a") of a side; "" when it has none.
    std::string boundName(std::string_view action, bool negative, bool gamepad) const;
    /// False (and a warning) for an unknown action or name.
    bool rebind(const Rebinding& change);
    /// Back to the bindings of content.
    void resetRebindings();
    /// Writes the player's changes to the preference store and flushes it; `installInput` reads them back.
    void keepRebindings();
    void restoreRebindings();

    /// Until the next key or gamepad button press, or `stopListening`: that press reaches no action, and
    /// `heardPress` gives its name once, or "" for a press that cancels (Escape, or a device other than
    /// the one listened for).
    void listenForPress(bool gamepad);
    void stopListening();
    bool listening() const;
    std::optional<std::string> heardPress();

    /// While withheld (a full-screen movie plays over the game) no key, mouse button, finger or gamepad
    /// reaches the game, the press that skips the movie included; `anyPressed` still tells of it. What was
    /// held when it began is released at the next `beginFrame`.
    void setWithheld(bool withheld);
    bool withheld() const;

    /// Feeds one SDL event (an `SDL_Event*`; the host does); the state changes at the next `beginFrame`.
    void queueEvent(const void* sdlEvent);
    /// The window lost focus: everything held is released at the next `beginFrame`.
    void releaseAll();

    /// The window's drawable size in pixels, and how many drawable pixels make one window coordinate (2 on
    /// a high-density display); the host tells whenever they change. Mouse and fingers are scaled by them.
    void setScreen(glm::ivec2 drawablePixels, float pixelsPerPoint = 1, float dotsPerInch = 96);
    glm::ivec2 screenSize() const { return screen_; }
    float screenDpi() const { return dpi_; }

    void beginFrame() override;

    struct Impl;
    Impl& impl() const { return *impl_; }

private:
    friend struct InputImplAccess;
    glm::vec2 mouse_{0}, wheel_{0};
    bool mousePresent_ = true;
    bool anyPressed_ = false;
    glm::ivec2 screen_{1280, 720}; ///< the game's window until the host says otherwise
    float pixelsPerPoint_ = 1, dpi_ = 96;
    std::vector<Touch> touches_;
    std::vector<Joystick> joysticks_;
    std::string text_;
    std::unique_ptr<Impl> impl_;
};

/// The input module of the current world.
Input& input();

/// Adds the Input module and, after it, the PointerEvents module to a world, with the bindings of
/// content/input.json when the world has content.
void installInput(World& world);

} // namespace engine
