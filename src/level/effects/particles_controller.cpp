/*
 * Applies each setting to all systems in the list and passes over empty entries. Waking pushes the
 * speed to the systems and records their lifetimes; later lifetime changes are worked out from
 * that record, so repeated calls do not build on each other.
 */
#include "level/effects/particles_controller.h"

#include "engine/base/mathf.h"

namespace zubo {

ENGINE_TYPE(ParticlesController, engine::Component) {
    type.field("playbackSpeed", &ParticlesController::playbackSpeed);
    type.field("particleSystems", &ParticlesController::particleSystems);
    type.field("deactivateOnAwake", &ParticlesController::deactivateOnAwake);
    type.field("minPlaybackSpeed", &ParticlesController::minPlaybackSpeed);
    type.field("maxPlaybackSpeed", &ParticlesController::maxPlaybackSpeed);
    type.operation("SetSpeed", &ParticlesController::SetSpeed);
    type.operation("SetSpeedPercent", &ParticlesController::SetSpeedPercent);
    type.operation("SetLifeTimePercent", &ParticlesController::SetLifeTimePercent);
    type.operation("Activate", &ParticlesController::Activate);
    type.operation("Deactivate", &ParticlesController::Deactivate);
}

namespace {
/// The start lifetime at a share of 0, in seconds.
constexpr float shortestLifetime = 1;
} // namespace

void ParticlesController::wake() {
    // This replaces whatever playback speed the systems were set up with.
    SetSpeed(playbackSpeed);
    if (deactivateOnAwake) Deactivate();
    // One entry per system, empty ones included, so the two lists stay aligned.
    defaultLifeTime.assign(particleSystems.size(), glm::vec2(shortestLifetime));
    for (size_t i = 0; i < particleSystems.size(); ++i)
        if (particleSystems[i]) defaultLifeTime[i] = particleSystems[i]->startLifetime;
}

void ParticlesController::SetSpeed(float speed) {
    playbackSpeed = speed;
    for (auto& system : particleSystems)
        if (system) system->playbackSpeed = speed;
}

void ParticlesController::SetSpeedPercent(float share) {
    // Bounds of 1 and 3 with a share of 0.25 give a speed of 1.5. While both bounds are equal, the
    // share makes no difference.
    const float speed =
        minPlaybackSpeed + (maxPlaybackSpeed - minPlaybackSpeed) * engine::mathf::clamp01(share);
    for (auto& system : particleSystems)
        if (system) system->playbackSpeed = speed;
}

void ParticlesController::SetLifeTimePercent(float share) {
    const float p = engine::mathf::clamp01(share);
    // The second limit covers systems added after waking, which have no recorded lifetime and are
    // left alone; before waking the call changes nothing.
    for (size_t i = 0; i < particleSystems.size() && i < defaultLifeTime.size(); ++i)
        if (particleSystems[i])
            particleSystems[i]->startLifetime =
                glm::vec2(shortestLifetime) + (defaultLifeTime[i] - shortestLifetime) * p;
}

void ParticlesController::Activate() {
    for (auto& system : particleSystems)
        if (system) system->emitting = true;
}

void ParticlesController::Deactivate() {
    for (auto& system : particleSystems)
        if (system) system->emitting = false;
}

} // namespace zubo
