#pragma once
// Drives a group of particle systems from scene events: playback speed (outright or as a share between two
// bounds), start lifetime as a share of each system's own, and emission on or off.

#include "engine/particles/particles.h"
#include "engine/scene/component.h"

#include <glm/vec2.hpp>

#include <vector>

namespace zubo {

class ParticlesController : public engine::Component {
public:
    float playbackSpeed = 1;
    std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;
    bool deactivateOnAwake = false;
    float minPlaybackSpeed = 1, maxPlaybackSpeed = 1;
    /// Each system's start lifetime range (seconds) as it woke, in the order of `particleSystems`.
    std::vector<glm::vec2> defaultLifeTime;

    void SetSpeed(float speed);
    /// Between the two bounds, by a share clamped to 0..1; `playbackSpeed` stays.
    void SetSpeedPercent(float share);
    /// 1 second at 0, each system's own lifetime at 1.
    void SetLifeTimePercent(float share);
    /// Emission on; particles alive live on either way.
    void Activate();
    void Deactivate();

    void wake() override;
};

} // namespace zubo
