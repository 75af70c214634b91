#pragma once
// How the gamepad sources move and fade the on-screen pointer. Every live gamepad source would move the
// one pointer, so only the first to ask in a frame does.

#include <glm/vec2.hpp>

namespace zubo {

class GamepadPointer {
public:
    /// True for the first caller in a frame.
    static bool claimFrame();
    /// Shows the pointer at the screen's centre, opaque, neither dotted nor pressed.
    static void centre();
    /// Moves it by `direction` times the pointer speed, kept on the screen.
    static void move(glm::vec2 direction);
    /// Eases the opacity toward `target` at `rate` per second of real time.
    static void fade(float target, float rate);
    static glm::vec2 screenSize();
    /// The pointer shows exactly while the game screen does.
    static void showWithGame();
    /// Pixels per frame at full stick travel: the current save slot's cursor sensitivity.
    static float speed();
};

} // namespace zubo
