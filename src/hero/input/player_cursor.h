#pragma once
// The one on-screen pointer that a gamepad or a TV remote moves. Screen pixels from the bottom left.

#include "engine/base/global.h"
#include "engine/base/ref.h"
#include "engine/render/texture.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace zubo {

class PlayerCursor {
public:
    static engine::Global<bool> active;
    static engine::Global<bool> cursorDown;
    static engine::Global<bool> dotted;
    static engine::Global<glm::vec2> position;
    /// Side of the drawn square, as a fraction of the screen height.
    static engine::Global<float> size;
    static engine::Global<float> alpha;
    static engine::Global<engine::Ref<engine::Picture>> pointerNormal, pointerDotted, pointerClick;

    static constexpr const char* normalPath = "AppleTV/Pointer";
    static constexpr const char* dottedPath = "AppleTV/Pointer Dotted";
    static constexpr const char* clickPath = "AppleTV/PointerClick";

    /// Loads the pointer's pictures and lets the pointer drive the world's and the menus' pointer events,
    /// in place of the mouse, while it is active.
    static void LoadPointer();
    static void DestroyPointer();
    /// The picture drawn now: pressed over dotted over normal.
    static engine::Picture* currentPicture();
    /// The square drawn for a screen of height `screenHeight`: left, top (from the top), width, height.
    static glm::vec4 drawRect(float screenHeight);
    /// Draws the pointer over everything while it is active, once a frame however many sources ask.
    static void Render();

    // Shapes of a hardware pointer; a desktop keeps the system's own.
    static void LoadCursor() {}
    static void DestroyCursor() {}
    static void ShowHWNormal() {}
    static void ShowHWHover() {}
    static void ShowHWClick() {}

    /// Whether a tappable level object (layer "TouchColliders") lies under a screen point, through the main
    /// camera.
    static bool touchableAt(glm::vec2 screen);
};

} // namespace zubo
