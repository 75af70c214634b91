#pragma once
// A soft drop shadow of a piece of scenery on the surface below it (toward gravity, within `maxDistance`),
// shrinking and fading with the distance.

#include "engine/physics/layer_mask_codec.h"
#include "engine/render/renderer.h"
#include "engine/scene/component.h"

namespace zubo {

class ShadowCaster : public engine::Component {
public:
    engine::LayerMask platformMask; ///< surfaces that receive the shadow
    /// Copied when the caster wakes; the copy is the shadow. Its own collider must lie outside the mask.
    engine::Ref<engine::SpriteRenderer> shadowTemplate;
    float maxDistance = 1; ///< world units
    engine::Ref<engine::SpriteRenderer> shadow;

    void wake() override;
    void lateFrame() override;
};

} // namespace zubo
