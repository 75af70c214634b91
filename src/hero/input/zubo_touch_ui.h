#pragma once
// The in-game touch controls: hands its three buttons to the hero's touch source, and each frame lets a
// button be used only while the controls are shown (no gamepad connected, and the tutorial flags allow it).

#include "engine/scene/component.h"

namespace zubo {

class ZBOCharacterController;
class ZBOInput;
class ZBOInputButton;
class ZBOTouchInput;

class ZuboTouchUI : public engine::Component {
public:
    engine::Ref<ZBOInputButton> moveLeftButton, moveRightButton, jumpButton;

    /// Makes each button interactable when the controls and its own tutorial flag are shown.
    void UpdateControlls();

    void wake() override;
    void frame() override;

private:
    void handButtonsTo(ZBOTouchInput& source);
    void OnInputAdded(ZBOCharacterController* hero, ZBOInput* source);
    void OnInputRemoved(ZBOCharacterController* hero, ZBOInput* source);
};

} // namespace zubo
