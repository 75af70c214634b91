/*
 * Answers questions about devices by asking the input facade and the host on each call; nothing is
 * cached here, so callers may ask repeatedly.
 */
#include "hero/input/player_input.h"

#include "engine/host/host.h"
#include "engine/scene/world.h"

namespace zubo {

bool PlayerInput::hasGamePad() {
    for (const engine::Joystick& pad : Get().joysticks())
        if (pad.name != "uinput-fpc") return true;
    return false;
}

bool PlayerInput::focusable() {
    engine::Platform p = engine::world().host().platform();
    if (p == engine::Platform::Android || p == engine::Platform::IPhonePlayer) return hasGamePad();
    return true;
}

} // namespace zubo
