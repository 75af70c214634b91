#pragma once
// A gamepad alone: the stick and buttons drive him and move the on-screen pointer. While his input is off
// the pointer stays where it is.

#include "hero/input/zbo_input.h"

namespace zubo {

class ZBOGamePadInput : public ZBOInput {
public:
    void Activate() override;
    void Deactivate() override;
    void frame() override;
    /// Draws the pointer over the interface.
    void lateFrame() override;
};

} // namespace zubo
