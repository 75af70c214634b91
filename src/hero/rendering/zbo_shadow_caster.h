#pragma once
// A soft blob on the ground under Zubo. It lies on whatever is below him within `maxDistance`, tilted to the
// slope, and shrinks and fades as he rises, to nothing at `maxDistance`. On ground steeper than 72 degrees
// it stays where it was.

#include "engine/render/renderer.h"
#include "engine/scene/component.h"

namespace zubo {

class ZBOCharacterController;

class ZBOShadowCaster : public engine::Component {
public:
    engine::Ref<ZBOCharacterController> characterController;
    /// Copied when the caster wakes; the copy is the shadow.
    engine::Ref<engine::SpriteRenderer> shadowTemplate;
    float maxDistance = 1; ///< world units
    engine::Ref<engine::SpriteRenderer> shadow;

    void wake() override;
    void lateFrame() override;
};

} // namespace zubo
