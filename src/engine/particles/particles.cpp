/*
 * Runs the life of particles: each frame moves and ages those alive, removes the expired ones,
 * then adds new ones while the system plays. Steady emission and emit both end in spawn, which
 * holds the limit on their number and draws the random starting values. Positions are kept in
 * world or local space as `worldSpace` says, and spawning and bounds must agree on that. Stopping
 * ends only the emission unless a clear is asked for, so living particles finish their course.
 */
#include "engine/particles/particles.h"

#include "engine/base/mathf.h"
#include "engine/host/host.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <cmath>

namespace engine {

ENGINE_TYPE(ParticleSystem, engine::Renderer) {
    type.field("playOnWake", &ParticleSystem::playOnWake);
    type.field("loop", &ParticleSystem::loop);
    type.field("duration", &ParticleSystem::duration);
    type.field("rate", &ParticleSystem::rate);
    type.field("emitting", &ParticleSystem::emitting);
    type.field("startLifetime", &ParticleSystem::startLifetime);
    type.field("startSpeed", &ParticleSystem::startSpeed);
    type.field("startSize", &ParticleSystem::startSize);
    type.field("startColour", &ParticleSystem::startColour);
    type.field("endColour", &ParticleSystem::endColour);
    type.field("gravity", &ParticleSystem::gravity);
    type.field("spreadDegrees", &ParticleSystem::spreadDegrees);
    type.field("shapeRadius", &ParticleSystem::shapeRadius);
    type.field("worldSpace", &ParticleSystem::worldSpace);
    type.field("maxParticles", &ParticleSystem::maxParticles);
    type.field("playbackSpeed", &ParticleSystem::playbackSpeed);
    type.field("picture", &ParticleSystem::picture);
    type.operation("play", &ParticleSystem::play);
    type.operation("stop", &ParticleSystem::stop);
    type.operation("clear", &ParticleSystem::clear);
    type.operation("emit", &ParticleSystem::emit);
}

void ParticleSystem::play() {
    // Playing again while it plays does not restart the duration.
    if (playing_) return;
    playing_ = true;
    elapsed_ = 0;
    emitDebt_ = 0;
}

void ParticleSystem::stop(bool clearToo) {
    playing_ = false;
    if (clearToo) clear();
}

void ParticleSystem::clear() {
    particles_.clear();
}

// Works whether or not the system plays, and leaves `emitDebt_` alone.
void ParticleSystem::emit(int count) {
    spawn(count);
}

void ParticleSystem::enable() {
    Renderer::enable();
    if (playOnWake) play();
}

void ParticleSystem::disable() {
    Renderer::disable();
    playing_ = false;
    // Enabled again, the system starts empty.
    clear();
}

void ParticleSystem::frame() {
    float seconds = time().deltaTime * playbackSpeed;
    // Before the emission, so new particles are first seen unaged at their starting place, and
    // before the playing check, so a stopped system's particles still die out.
    simulate(seconds);
    if (!playing_) return;
    elapsed_ += seconds;
    bool withinDuration = loop || elapsed_ <= duration;
    if (emitting && withinDuration) {
        // Carries the fraction of a particle between frames: 50 a second over 0.03 s is 1.5, so
        // one leaves now and 0.5 waits; the next such frame reaches 2.0 and sends two. Particles
        // refused by the limit are not owed later.
        emitDebt_ += rate * seconds;
        int due = int(std::floor(emitDebt_));
        emitDebt_ -= float(due);
        spawn(due);
    }
    // A system that does not loop has played once its particles have gone.
    if (!withinDuration && particles_.empty()) playing_ = false;
}

void ParticleSystem::simulate(float seconds) {
    if (seconds <= 0) return;
    glm::vec3 fall(0, worldGravity * gravity * seconds, 0);
    for (auto& p : particles_) {
        p.remainingLifetime -= seconds;
        // Velocity changes before position, so this frame's fall already counts in the move.
        p.velocity += fall;
        p.position += p.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0; });
}

void ParticleSystem::spawn(int count) {
    // The room left can be negative if `maxParticles` was lowered; then nothing is added.
    count = std::min(count, maxParticles - int(particles_.size()));
    if (count <= 0) return;
    std::mt19937& random = world().host().random();
    const Transform& t = transform();
    // Particles leave around the object's up direction, within the spread.
    float upDegrees = 90 + (worldSpace ? t.angle() : 0);
    for (int i = 0; i < count; ++i) {
        Particle p;
        // A spread of 30 gives 75 to 105 degrees around straight up. The object's angle is added
        // only in world space, since local particles are turned with the object when drawn.
        float degrees = upDegrees + mathf::randomRange(random, -spreadDegrees / 2, spreadDegrees / 2);
        float speed = mathf::randomRange(random, startSpeed.x, startSpeed.y);
        glm::vec2 offset = mathf::randomInsideUnitCircle(random) * shapeRadius;
        float radians = degrees * mathf::deg2rad;
        p.velocity = glm::vec3(std::cos(radians), std::sin(radians), 0) * speed;
        p.position = glm::vec3(offset, 0);
        // Fixed in the world from here on: moving the object later leaves the particle behind.
        if (worldSpace) p.position = t.transformPoint(p.position);
        p.size = mathf::randomRange(random, startSize.x, startSize.y);
        // One random value for both, so that the age starts at 0.
        p.startLifetime = p.remainingLifetime = mathf::randomRange(random, startLifetime.x, startLifetime.y);
        p.colour = startColour;
        particles_.push_back(p);
    }
}

bool ParticleSystem::worldBounds(glm::vec3& min, glm::vec3& max) const {
    if (particles_.empty()) return false;
    // Inside out at first, so that the first particle sets both corners.
    min = glm::vec3(INFINITY);
    max = glm::vec3(-INFINITY);
    const Transform& t = transform();
    for (auto& p : particles_) {
        glm::vec3 at = worldSpace ? p.position : t.transformPoint(p.position);
        glm::vec3 half(p.size / 2);
        min = glm::min(min, at - half);
        max = glm::max(max, at + half);
    }
    return true;
}

} // namespace engine
