#pragma once
// The named actions and what they are bound to. The Input module owns one; it reads the bindings from
// content and, after every change of a device, works out which sides of which actions are held, so that a
// press and a release inside one frame still show as a down and an up edge.

#include "engine/input/rebinding.h"

#include <SDL.h>

#include <bitset>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Value;

/// Everything the actions read: the state of the keys, mouse buttons and gamepads at one moment.
struct DeviceState {
    /// Sticks and triggers, -1..1 (triggers 0..1), y up.
    struct Pad {
        SDL_GameController* controller = nullptr;
        int instanceId = 0;
        std::bitset<SDL_CONTROLLER_BUTTON_MAX> buttons;
        float axes[SDL_CONTROLLER_AXIS_MAX] = {};
    };
    std::bitset<SDL_NUM_SCANCODES> keys;
    bool mouse[3] = {};
    std::vector<Pad> pads;
};

/// One side of an action, as seen through one frame.
struct ActionSide {
    bool held = false;
    bool down = false; ///< went down during the frame
    bool up = false;   ///< went up during the frame
    void set(bool nowHeld) {
        if (nowHeld && !held) down = true;
        if (!nowHeld && held) up = true;
        held = nowHeld;
    }
};

struct Action {
    std::string name;
    std::vector<SDL_Scancode> keys, negativeKeys;
    std::vector<SDL_GameControllerButton> buttons, negativeButtons;
    /// Sticks and triggers; as buttons they are held past half their travel.
    std::vector<SDL_GameControllerAxis> axes;
    std::vector<int> mouseButtons;
    /// Stick travel below this reads as 0; the rest is stretched back to 0..1.
    float deadZone = 0.2f;

    ActionSide positive, negative;
    float value = 0;
};

class ActionMap {
public:
    /// Replaces every binding. Problems are passed to `error` (field path and message) and the rest is kept.
    void load(const Value& bindings, const std::function<void(std::string, std::string)>& error);

    /// Null for a name that has no binding.
    const Action* find(std::string_view name) const;

    /// The name of the first key (or gamepad button) of one side of an action; "" when it has none.
    std::string firstBinding(std::string_view action, bool negative, bool gamepad) const;
    /// Puts a key or button first on one side of an action, in place of the one there; the rest of that
    /// side's list stays. False for an unknown action or name.
    bool rebind(const Rebinding& change);
    /// Every first binding that differs from the loaded ones.
    std::vector<Rebinding> rebindings() const;
    /// Back to the bindings as loaded.
    void resetRebindings();

    /// Clears the edges at the start of a frame.
    void beginFrame();
    /// Re-reads every action after a device changed.
    void refresh(const DeviceState& devices);

private:
    std::vector<Action> actions_;
    std::vector<Action> loaded_; ///< the bindings as content gave them, for `rebindings` and the reset
    std::map<std::string, size_t, std::less<>> byName_;
};

/// A stick or trigger position past the dead zone, stretched so the zone's edge reads 0 and the end 1.
float applyDeadZone(float value, float deadZone);

} // namespace engine
