#pragma once
// Level objects under the real renderer, camera rig, physics and input, with Zubo from his template on
// flat ground. A press reaches them as a player's would: from the mouse, from a finger, or from the
// gamepad's on-screen pointer steered by a virtual pad's stick and clicked with its button.

#include "hero/camera/camera_fixture.h"

#include "engine/host/host.h"
#include "hero/input/player_cursor.h"

#include <fmt/format.h>

#include <string>

namespace touch_test {

using namespace engine;
using namespace zubo;

enum class Pointer { Mouse, Finger, Gamepad };
inline const char* name(Pointer p) {
    return p == Pointer::Mouse ? "mouse" : p == Pointer::Finger ? "finger" : "gamepad";
}
inline constexpr Pointer allPointers[] = {Pointer::Mouse, Pointer::Finger, Pointer::Gamepad};

/// A gamepad made by SDL itself: a real device to the game.
class VirtualPad {
public:
    VirtualPad();
    ~VirtualPad();
    bool ok() const { return joystick_ != nullptr; }
    /// Game axis values, -1..1, y up.
    void stick(glm::vec2 value);
    void button(bool pressed);

private:
    int index_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};

class TouchObjectsTest : public camera_test::CameraFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    /// A level root, ground along y = 0 and the given objects; Zubo standing at `heroAt`, the camera on him.
    void level(const std::string& objects, glm::vec2 heroAt = {0, 0.001f});
    Object& find(const char* path);
    template <class T> T& get(const char* path) { return *find(path).component<T>(); }

    /// Frames of 1/60 s with the host's clock going along (the real-time guards read it).
    void frame(double seconds = 1.0 / 60);
    void frames(int n);
    void run(float seconds) { frames(int(seconds * 60 + 0.5f)); }

    glm::vec2 screenOf(glm::vec2 world) const;
    /// Presses, moves and lifts one pointer of a kind, each over a frame; the gamepad's pointer is steered
    /// there first (frames pass while it travels).
    void press(Pointer kind, glm::vec2 world);
    void moveTo(Pointer kind, glm::vec2 world, int frames = 6);
    void release(Pointer kind);
    void tap(Pointer kind, glm::vec2 world);

    /// Plugs the virtual pad in and waits for the hero's source to show the pointer.
    void plugPad();
    /// The pad's stick, -1..1 each way, y up.
    void stick(glm::vec2 value) { pad_->stick(value); }
    void padButton(bool pressed) { pad_->button(pressed); }

    ZBOCharacterController* zubo = nullptr;

private:
    void send(const SDL_Event& e) { world->module<Input>().queueEvent(&e); }
    void pointerAt(Pointer kind, glm::vec2 screen, bool down, Uint32 type);
    void steerCursor(glm::vec2 screen);

    std::unique_ptr<VirtualPad> pad_;
    glm::vec2 last_{0};
    bool held_ = false;
};

} // namespace touch_test
