#pragma once
// Keys and mouse of a desktop: "Move Horizontal" and "Jump" drive him, and the hardware pointer shows what
// can be touched under it.

#include "hero/input/zbo_input.h"

namespace zubo {

class ZBOKeyboardInput : public ZBOInput {
public:
    void Activate() override;
    void frame() override;
    void UpdateCursor();
};

} // namespace zubo
