#pragma once
// Particle systems, simulated on the CPU and drawn as one batch: emission rate and bursts, lifetime, speed,
// size and colour over life, gravity, in local or world space. The whole array can be set from code each
// frame (swarms), also while the system is stopped.

#include "engine/render/renderer.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

struct Particle {
    glm::vec3 position{0};
    glm::vec3 velocity{0};
    glm::vec4 colour{1};
    float size = 0.1f;
    float startLifetime = 1;
    float remainingLifetime = 1;
    float rotation = 0;
};

class ParticleSystem : public Renderer {
public:
    bool playOnWake = true;
    bool loop = true;
    float duration = 5;
    float rate = 10; ///< per second
    bool emitting = true;
    glm::vec2 startLifetime{1, 1}; ///< random between
    glm::vec2 startSpeed{1, 1};
    glm::vec2 startSize{0.1f, 0.1f};
    glm::vec4 startColour{1, 1, 1, 1};
    glm::vec4 endColour{1, 1, 1, 0};
    float gravity = 0; ///< multiplier of world gravity
    float spreadDegrees = 360;
    float shapeRadius = 0;
    bool worldSpace = true;
    int maxParticles = 1000;
    float playbackSpeed = 1;
    /// What `gravity` multiplies.
    static constexpr float worldGravity = -9.81f;
    Ref<Picture> picture;

    /// Starts emitting (from the start of its duration); nothing when it already plays.
    void play();
    /// Stops emitting; the live particles fly on to the end of their lifetime unless cleared.
    void stop(bool clear = false);
    void clear();
    /// Emits at once, also while stopped or with emission off.
    void emit(int count);
    bool isPlaying() const { return playing_; }
    size_t particleCount() const { return particles_.size(); }
    std::vector<Particle>& particles() { return particles_; }
    void setParticles(std::vector<Particle> p) { particles_ = std::move(p); }

    /// Playing on wake restarts it each time it is switched on; switching it off clears it.
    void enable() override;
    void disable() override;
    void frame() override;
    bool worldBounds(glm::vec3& min, glm::vec3& max) const override;
    void draw(DrawSink& sink) const override;

private:
    void spawn(int count);
    void simulate(float seconds);
    std::vector<Particle> particles_;
    bool playing_ = false;
    float elapsed_ = 0, emitDebt_ = 0;
};

} // namespace engine
