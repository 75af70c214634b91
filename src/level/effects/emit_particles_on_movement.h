#pragma once
// A trail: emits a few particles every so often while its object moves. Time at rest counts toward the next
// emission, so the first frame of a new movement emits at once.

#include "engine/particles/particles.h"
#include "engine/scene/component.h"

#include <glm/vec3.hpp>

namespace zubo {

class EmitParticlesOnMovement : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> pSystem;
    int rate = 1;           ///< particles per emission
    float emitEvery = 0.1f; ///< seconds
    glm::vec3 lastPosition{0};
    float elapsed = 0;
    engine::Ref<engine::Object> trs;

    void wake() override { trs = &object(); }
    void enable() override;
    void frame() override;
};

} // namespace zubo
