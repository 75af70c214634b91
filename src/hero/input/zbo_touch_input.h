#pragma once
// The on-screen buttons of a phone or tablet: move left, move right and jump. The in-game controls hand
// the buttons over (ZuboTouchUI); until then the source writes nothing.

#include "hero/input/zbo_input.h"
#include "hero/input/zbo_input_button.h"

namespace zubo {

class ZBOTouchInput : public ZBOInput {
public:
    engine::Ref<ZBOInputButton> moveLeftButton, moveRightButton, jumpButton;
    bool jump = false;
    bool jumpReleased = false;

    void Activate() override;
    void Deactivate() override;
    void RegisterDelegates();
    void UnregisterDelegates();
    void frame() override;
};

} // namespace zubo
