#pragma once
// Drives the older clip-based animation from the hero's motion: standing, walking, or jumping up or
// falling down.

#include "engine/scene/component.h"

namespace zubo {

class ZBOCharacterController;
class ZuboAnimationControllerLegacy;

class ZuboLegacy : public engine::Component {
public:
    engine::Ref<ZBOCharacterController> characterController;
    engine::Ref<ZuboAnimationControllerLegacy> animationController;

    void frame() override;
};

} // namespace zubo
