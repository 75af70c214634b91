#pragma once
// Lets a desktop player walk with the keys beside the touch controls. The hero replaces his input sources
// whenever a gamepad comes or goes, so a keyboard source placed in the template would not last: this puts
// one back, in step with the touch source, whenever it is missing. A TV box has its remote instead.

#include "engine/scene/component.h"

namespace zubo {

class ZBOCharacterController;

class KeyboardInputAttacher : public engine::Component {
public:
    /// The hero (or vehicle) to drive; its own object's when not set.
    engine::Ref<ZBOCharacterController> characterController;

    void frame() override;
};

} // namespace zubo
