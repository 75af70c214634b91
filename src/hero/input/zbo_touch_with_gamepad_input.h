#pragma once
// A gamepad beside the touch screen: the stick and buttons drive him, and the right stick moves an
// on-screen pointer that taps level objects. Touching the screen hides the pointer until the stick moves.

#include "hero/input/zbo_input.h"

namespace zubo {

class ZBOTouchWithGamepadInput : public ZBOInput {
public:
    bool touchMode = false;
    bool isInTouchMode() const { return touchMode; }

    void Activate() override;
    void Deactivate() override;
    void frame() override;
    /// Draws the pointer over the interface.
    void lateFrame() override;
};

} // namespace zubo
