/*
 * Moves a swarm held in parallel arrays, where one index means the same creature throughout, and
 * copies the particles to the particle system at the end of each frame. InitParticles sizes the
 * arrays and has to run before anything indexes them. Each frame advances the wander and gather
 * timers, restarts the flight if asked, then moves every creature by its state: falling, fading,
 * wandering or gathering. Pointer callbacks only record a point and flags for the next frame to
 * read. The detect and kill queries work on the same items, so a kill shows when the creatures are
 * next moved.
 */
#include "level/swarm/interactive_mesh_swarm_control.h"

#include "core/quality/quality_settings_manager.h"
#include "core/scene/scene_manager.h"
#include "engine/base/mathf.h"
#include "engine/input/pointer_events.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask_codec.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "hero/camera/camera_controller.h"
#include "hero/controller/zbo_character_controller.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <limits>

namespace zubo {

ENGINE_TYPE(InteractiveMeshSwarmControl, engine::Component) {
    type.field("splashEffect", &InteractiveMeshSwarmControl::splashEffect);
    type.field("swarmSize", &InteractiveMeshSwarmControl::swarmSize);
    type.field("emitorShape", &InteractiveMeshSwarmControl::emitorShape);
    type.field("react", &InteractiveMeshSwarmControl::react);
    type.field("gravity", &InteractiveMeshSwarmControl::gravity);
    type.field("maxRadius", &InteractiveMeshSwarmControl::maxRadius);
    type.field("maxWidth", &InteractiveMeshSwarmControl::maxWidth);
    type.field("maxHeight", &InteractiveMeshSwarmControl::maxHeight);
    type.field("column", &InteractiveMeshSwarmControl::column);
    type.field("duration", &InteractiveMeshSwarmControl::duration);
    type.field("speedCurve", &InteractiveMeshSwarmControl::speedCurve);
    type.field("spawnPoint", &InteractiveMeshSwarmControl::spawnPoint);
    type.field("bounds", &InteractiveMeshSwarmControl::bounds);
    type.field("mask", &InteractiveMeshSwarmControl::mask);
    type.field("minFlockingTime", &InteractiveMeshSwarmControl::minFlockingTime);
    type.field("minDiffusingTime", &InteractiveMeshSwarmControl::minDiffusingTime);
    type.field("renderSize", &InteractiveMeshSwarmControl::renderSize);
    type.field("targetMesh", &InteractiveMeshSwarmControl::targetMesh);
    type.field("meshSize", &InteractiveMeshSwarmControl::meshSize);
    type.field("colorRange", &InteractiveMeshSwarmControl::colorRange);
    type.field("resetOnDisable", &InteractiveMeshSwarmControl::resetOnDisable);
    type.operation("InitParticles", &InteractiveMeshSwarmControl::InitParticles);
    type.operation("Reset", &InteractiveMeshSwarmControl::Reset);
}

namespace {
/// The radius a finger knocks creatures down in, once the swarm has woken.
constexpr float fingerRadius = 0.4f;
/// How far a knocked-down creature looks for somewhere to land.
constexpr float fallRay = 10;
constexpr int splashParticles = 10;
/// A creature is parked, invisible, for the last part of its time down.
constexpr float parkedShare = 0.15f;

// Distances here ignore z, so a creature's depth does not affect taps, the hero's push or kills by
// radius.
float distance2D(glm::vec3 a, glm::vec3 b) {
    return glm::length(glm::vec2(a) - glm::vec2(b));
}
float squaredDistance2D(glm::vec3 a, glm::vec3 b) {
    glm::vec2 d = glm::vec2(a) - glm::vec2(b);
    return glm::dot(d, d);
}
bool insideBox(const ViewBounds& box, glm::vec3 p) {
    return p.x >= box.min.x && p.y >= box.min.y && p.z >= box.min.z && p.x <= box.max.x && p.y <= box.max.y &&
           p.z <= box.max.z;
}
} // namespace

float InteractiveMeshSwarmControl::uniform() {
    return engine::mathf::randomRange(world().host().random(), 0.0f, 1.0f);
}

// An offset from the emitter's centre, not a world position: anywhere within plus or minus the
// half-sizes, or inside the circle.
glm::vec2 InteractiveMeshSwarmControl::GetRandomPosition() {
    std::mt19937& g = world().host().random();
    switch (emitorShape) {
    case EmitorShape::RECTANGLE:
        return {engine::mathf::randomRange(g, -maxWidth, maxWidth),
                engine::mathf::randomRange(g, -maxHeight, maxHeight)};
    case EmitorShape::CIRCLE:
        return engine::mathf::randomInsideUnitCircle(g) * maxRadius;
    }
    return {0, 0};
}

// Only x and y are scattered; z stays that of the centre, which keeps the swarm in one plane.
glm::vec3 InteractiveMeshSwarmControl::scatterPoint(glm::vec3 around) {
    return glm::vec3(glm::vec2(around) + GetRandomPosition(), around.z);
}

void InteractiveMeshSwarmControl::wake() {
    pSystem = component<engine::ParticleSystem>();
    // Without a particle system the arrays stay empty, and enable() and frame() return early as
    // well.
    if (!pSystem) return;
    // The count is fixed here; changing swarmSize later does not resize the swarm.
    spawnerSize = swarmSize;
    tapRadius = fingerRadius;
    bestQuality = QualitySettingsManager::Quality() == QualitySettingsManager::QualityState::HIGH;
    InitParticles();
}

void InteractiveMeshSwarmControl::start() {
    mainCamera = &CameraController::instance()->camera();
}

void InteractiveMeshSwarmControl::enable() {
    if (!pSystem) return;
    // The reset happens on enabling, not at the moment of disabling.
    if (resetOnDisable) InitParticles();
    visible = true;
    if (!pSystem->isPlaying()) pSystem->play();
    if (auto* pointers = world().findModule<engine::PointerEvents>()) {
        fingerDownListener_ =
            pointers->onFingerDown.add(*this, [this](int finger, glm::vec2 at) { OnFingerDown(finger, at); });
        fingerUpListener_ = pointers->onFingerUp.add(
            *this, [this](int finger, glm::vec2 at, float held) { OnFingerUp(finger, at, held); });
    }
}

void InteractiveMeshSwarmControl::disable() {
    if (auto* pointers = world().findModule<engine::PointerEvents>()) {
        pointers->onFingerDown.remove(fingerDownListener_);
        pointers->onFingerUp.remove(fingerUpListener_);
    }
    if (!pSystem) return;
    visible = false;
    if (pSystem->isPlaying()) pSystem->stop();
}

void InteractiveMeshSwarmControl::InitParticles() {
    pSystem->stop();
    isDirty = true;
    elapsedTime = 0;
    // A negative size gives an empty swarm instead of a huge unsigned count.
    const auto n = size_t(std::max(spawnerSize, 0));
    startPositions.resize(n);
    spherePositions.resize(n);
    finalPositions.resize(n);
    // assign, unlike resize, also clears existing entries, so a repeated call drops old deaths,
    // velocities and faded colours.
    particles.assign(n, engine::Particle{});
    swarm.assign(n, SwarmItem{});
    const glm::vec3 at = transform().position();
    buildShapes(at);
    std::mt19937& g = world().host().random();
    for (size_t j = 0; j < n; ++j) {
        SwarmItem& item = swarm[j];
        item.random = engine::mathf::randomRange(g, 0.5f, 1.0f);
        engine::Particle& p = particles[j];
        // Rounds a draw over 0..count-1: with four colours, 0.6 gives 1.8 and so index 2. The
        // first and last colours come up half as often as the inner ones.
        p.colour =
            colorRange.empty()
                ? glm::vec4(1)
                : colorRange[size_t(engine::mathf::roundToInt(uniform() * float(colorRange.size() - 1)))];
        p.startLifetime = p.remainingLifetime = spawnTime;
        p.size = renderSize * engine::mathf::randomRange(g, 0.9f, 1.1f);
        // All creatures start at the same point and spread out from there as they move.
        item.position = p.position = startPositions[j] = at + spawnPoint;
        spherePositions[j] = scatterPoint(at);
        finalPositions[j] = scatterPoint(at);
    }
    pSystem->particles() = particles;
}

// Gives each creature one point per target shape. The points are world positions taken from where
// the object stands now, so moving the object later does not move the shapes until they are built
// again.
void InteractiveMeshSwarmControl::buildShapes(glm::vec3 at) {
    const auto n = size_t(std::max(spawnerSize, 0));
    shapes.assign(targetMesh.size(), std::vector<glm::vec3>(n));
    for (size_t s = 0; s < targetMesh.size(); ++s) {
        const engine::Mesh* mesh = targetMesh[s].get();
        for (size_t j = 0; j < n; ++j) {
            if (!mesh || mesh->vertices.empty()) {
                shapes[s][j] = scatterPoint(at);
                continue;
            }
            const int count = int(mesh->vertices.size());
            // Spreads the creatures evenly over the vertex list: creature 10 of 50 on a mesh of
            // 200 vertices takes vertex 40. With fewer vertices than creatures some share one, and
            // the clamp catches rounding past the end: creature 9 of 10 on 4 vertices gives 3.6,
            // rounds to 4 and becomes 3.
            const int k = engine::mathf::clamp(engine::mathf::roundToInt(float(j) / float(n) * float(count)),
                                               0, count - 1);
            const glm::vec3 v = mesh->vertices[size_t(k)];
            // The mesh is flattened: its z is dropped and the object's is used.
            shapes[s][j] = {at.x + v.x * meshSize, at.y + v.y * meshSize, at.z};
        }
    }
}

// Moves no creature: it only rewinds the flight clock and lets the next frame that runs take the
// current positions as new starting points.
void InteractiveMeshSwarmControl::Reset() {
    isDirty = true;
    elapsedTime = 0;
}

void InteractiveMeshSwarmControl::frame() {
    if (!pSystem) return;
    const float dt = time().deltaTime;
    // Tried each frame until a hero exists, then kept.
    if (!zuboTransform)
        if (ZBOCharacterController* hero = SceneManager::GetPlayer()) zuboTransform = &hero->object();
    if (!CameraController::instance()->CheckFrustum(object(), bounds)) {
        if (pSystem->isPlaying()) pSystem->stop();
        return;
    }
    if (!pSystem->isPlaying()) pSystem->play();

    // Comes after the view check, so time and phases stand still while the swarm is out of view
    // and carry on from there afterwards.
    totalTime += dt;
    // Swings between -0.2 and 0.2; fade() uses it for creatures in water.
    const float wave = std::sin(totalTime * waterSpeed) * waterScale;
    normalizedGravity = engine::mathf::normalized(gravity);
    const float T = totalTime * speed;
    // Goes before restartFlightIfDirty(), because starting to gather picks a shape and marks the
    // flight dirty; the other order would fly one frame with old starting points.
    advancePhases(dt);
    restartFlightIfDirty();

    float t = 1;
    if (elapsedTime < duration) {
        elapsedTime += dt;
        // Share of the flight done. It may pass 1 on the last step, for example 0.99 + 0.02 with a
        // duration of 1, so gather() clamps what it derives from it; later frames use exactly 1.
        t = elapsedTime != 0 && duration != 0 ? elapsedTime / duration : 0.0f;
    } else {
        elapsedTime = duration;
    }
    // Rises from 0 to 1 at mid-flight and falls back to 0: both t = 0.25 and t = 0.75 give 0.5. It
    // scales the jitter in gather().
    const float pong = t <= 0.5f ? 2 * t : 2 - 2 * t;

    // A paused game moves no creature.
    if (dt > 0) {
        for (size_t i = 0; i < swarm.size(); ++i) {
            SwarmItem& item = swarm[i];
            engine::Particle& particle = particles[i];
            // The branches change this local copy; item.position keeps last frame's place until
            // the end of the step.
            glm::vec3 at = item.position;
            if (item.dead && item.deathDistance > 0) {
                fall(item, particle, at, dt);
            } else if (item.dead) {
                fade(item, particle, at, dt, wave);
            } else {
                // A creature knocked down here still makes its living move this frame and starts
                // falling on the next.
                knockDownIfTapped(item, at);
                // The exact comparison holds because advancePhases() sets the timer to 0 outright.
                // With no target meshes it stays 0 and the swarm only wanders.
                at = flockingTime == 0 ? wander(i, at, dt, T) : gather(i, at, dt, T, t, pong);
                if (react && zuboTransform) {
                    const glm::vec3 hero = zuboTransform->transform().position();
                    const float reach = 1.5f * item.random, d = distance2D(hero, at);
                    if (d < reach) {
                        // Example: random 1 gives a reach of 1.5, so a creature 0.5 to the right
                        // of the hero is pushed by 0.5 * 1.0 and ends 1.0 away. One exactly on the
                        // hero gets no push.
                        const glm::vec2 push = (glm::vec2(at) - glm::vec2(hero)) * (reach - d);
                        at.x += push.x;
                        at.y += push.y;
                    }
                }
                const float cycle = std::fmod(totalTime + item.random, spawnTime);
                // Cycles the particle's remaining life between 0.1 and 4.6 seconds, so it does not
                // run out while the creature lives; random shifts the cycle from one creature to
                // the next. Dead creatures keep their last value.
                particle.remainingLifetime = (cycle < 0 ? cycle + spawnTime : cycle) * 0.9f + 0.1f;
            }
            item.position = particle.position = at;
        }
    }
    // Updated only after the creatures have been tested, so a tap pressed and released between two
    // frames still reaches the loop. While the finger stays down the flag stays set.
    catchMouseDown = mouseDown;
    pSystem->particles() = particles;
}

// Alternates two timers: wander until diffusingTime reaches its minimum, gather until flockingTime
// reaches its own, then clear both. With 4 and 4 that is about four seconds of each. There is no
// flight back, as wander() itself scatters the shape.
void InteractiveMeshSwarmControl::advancePhases(float dt) {
    if (targetMesh.empty()) return;
    if (diffusingTime < minDiffusingTime) {
        diffusingTime += dt;
    } else if (flockingTime < minFlockingTime) {
        if (flockingTime == 0) {
            // Picks from the shapes built by InitParticles(), so targetMesh has to be filled
            // before that runs.
            finalPositions = shapes[size_t(engine::mathf::roundToInt(uniform() * float(shapes.size() - 1)))];
            isDirty = true;
            elapsedTime = 0;
            isFlocking = true;
        }
        flockingTime += dt;
    } else {
        flockingTime = 0;
        diffusingTime = 0;
        isFlocking = false;
    }
}

// Starting from the present positions keeps the creatures from jumping; the midway points are
// drawn anew around where the object is now.
void InteractiveMeshSwarmControl::restartFlightIfDirty() {
    if (!isDirty) return;
    isDirty = false;
    const glm::vec3 at = transform().position();
    for (size_t i = 0; i < swarm.size(); ++i) {
        startPositions[i] = swarm[i].position;
        spherePositions[i] = scatterPoint(at);
    }
}

void InteractiveMeshSwarmControl::fall(SwarmItem& item, engine::Particle&, glm::vec3& at, float dt) {
    // Velocity is a step per frame that closes in on gravity * dt by a share of dt. From rest,
    // with gravity -9 and dt 0.02, the target is -0.18 and the first step -0.0036. The cap at 1
    // prevents overshooting on a long frame.
    item.velocity += (gravity * dt - item.velocity) * std::min(dt, 1.0f);
    at.x += item.velocity.x;
    at.y += item.velocity.y;
    // Counts down the path travelled; once it reaches 0 or less, frame() hands the creature to
    // fade().
    item.deathDistance -= glm::length(glm::vec2(item.velocity));
}

void InteractiveMeshSwarmControl::fade(SwarmItem& item, engine::Particle& particle, glm::vec3& at, float dt,
                                       float wave) {
    // K is the whole time down and L what is left of it. With random 1, K is 5: the creature turns
    // transparent while L goes from 5 to 3.75, is parked at the spawn point from 0.75 on, and
    // revives at 0.
    const float L = item.lifetime, K = spawnTime * item.random;
    const glm::vec3 home = transform().position() + spawnPoint;
    if (L > 0 && L <= parkedShare * K) {
        at = home;
    } else if (L <= 0) {
        // Clears every trace of the death, so that the next fall starts from rest and can splash
        // again.
        item.dead = item.inWater = item.hitWater = false;
        item.velocity = glm::vec3(0);
        item.deathDistance = 0;
        particle.colour.a = 1;
        at = home;
    } else {
        particle.colour.a = engine::mathf::clamp01(1 - 4 * (K - L) / K);
        if (item.inWater) {
            // The wave never exceeds 0.2 and random is at most 1, so the creature sinks at a
            // varying 0 to 0.4 units a second and does not rise.
            item.velocity = {0, dt * (wave * item.random - 0.2f), 0};
            at += item.velocity;
            if (!item.hitWater) {
                if (splashEffect && bestQuality) {
                    // item.position is still the place before this frame's sinking, so the splash
                    // appears where the creature landed.
                    splashEffect->transform().setPosition(item.position);
                    splashEffect->emit(splashParticles);
                }
                // Set even when no effect plays, so the check is made once per fall.
                item.hitWater = true;
            }
        }
    }
    // Runs only here, so the time down starts on landing, not when the creature is hit.
    item.lifetime -= dt;
}

void InteractiveMeshSwarmControl::knockDownIfTapped(SwarmItem& item, glm::vec3 at) {
    // Measured from where the finger went down; dragging it afterwards does not move the point.
    if (!catchMouseDown || squaredDistance2D(at, fingerWorldStartPos) >= tapRadius * tapRadius) return;
    item.dead = true;
    item.lifetime = spawnTime * item.random;
    const engine::RaycastHit hit =
        world().module<engine::Physics>().raycast(glm::vec2(at), glm::vec2(normalizedGravity), fallRay, mask);
    item.hitWater = false;
    if (hit.collider) {
        item.inWater = hit.collider->object().layer() == waterLayer;
        // A distance of 0, for a creature already at the surface, skips the fall and goes straight
        // to fading.
        item.deathDistance = engine::mathf::clamp(glm::distance(glm::vec2(at), hit.point), 0.0f, fallRay);
    } else {
        item.inWater = false;
        // With nothing below, it falls the full ray length and then fades in the air.
        item.deathDistance = fallRay;
    }
}

// Steers towards a target that drifts with smooth noise: one value gives the direction, the other
// a distance of up to about twice maxRadius. The index and random in the noise coordinates give
// creatures different paths.
glm::vec3 InteractiveMeshSwarmControl::wander(size_t i, glm::vec3 at, float dt, float T) {
    const float r = swarm[i].random, k = float(i);
    const float a = engine::mathf::perlinNoise(0.1f * T + 12 * r * k, 0.05f * T + 5 * r * k);
    const float b = engine::mathf::perlinNoise(0.35f * T + r * k, 1.2f * T + 2.1f * r * k);
    const float angle = (2 * a - 1) * 2 * PI;
    const glm::vec2 roam = glm::vec2(std::cos(angle), std::sin(angle)) * 2.0f * b * maxRadius;
    glm::vec2 home(0);
    if (emitorShape == EmitorShape::RECTANGLE) {
        // At least one column, as the count is divided by.
        const int C = std::max(column, 1);
        const int R = (spawnerSize + C - 1) / C;
        const int c = int(i) % C, q = int(i) / C;
        // Centre of the creature's own grid cell, with rows rounded up. For 50 creatures in 8
        // columns there are 7 rows; creature 10 is in column 2, row 1, and with half-sizes of 1
        // its cell is at (-0.375, -0.571). A circular emitter has no cells, so its creatures roam
        // round the centre.
        home = {-maxWidth + float(2 * c + 1) * maxWidth / float(C),
                -maxHeight + float(2 * q + 1) * maxHeight / float(R)};
    }
    const glm::vec3 O = transform().position();
    const glm::vec3 target(glm::vec2(O) + home + roam, O.z);
    return engine::mathf::slerp(at, target, engine::mathf::clamp01(dt * speed));
}

// Flies in two legs, from the start to a random midway point and on to the shape. Once t is 1 the
// target stays on the final point, so the creature holds the shape until the phase ends.
glm::vec3 InteractiveMeshSwarmControl::gather(size_t i, glm::vec3 at, float dt, float T, float t,
                                              float pong) {
    const float r = swarm[i].random, k = float(i);
    const bool firstHalf = t < 0.5f;
    // Restarts the 0..1 share for each leg: t = 0.25 and t = 0.75 both lie halfway along theirs.
    const float u = firstHalf ? 2 * t : engine::mathf::clamp01(2 * t - 1);
    const glm::vec3 from = firstHalf ? startPositions[i] : spherePositions[i];
    const glm::vec3 to = firstHalf ? spherePositions[i] : finalPositions[i];
    const glm::vec3 p = engine::mathf::slerp(from, to, speedCurve.evaluate(u));
    // Follows the flight point with a lag instead of being set on it; the cap at 1 keeps a long
    // frame from overshooting.
    at += (p - at) * std::min(dt * speed, 1.0f);
    const float m1 = engine::mathf::perlinNoise(k + 0.5f * (T + r * k), T + r * k);
    const float m2 = engine::mathf::perlinNoise(T + 2 * r * k, 2 * (T + 3 * r * k) + k);
    // Strongest at mid-flight, about 0.105 each way, and about 0.005 at the ends, so a finished
    // shape still trembles a little.
    const glm::vec2 jitter = glm::vec2(2 * m1 - 1, 2 * m2 - 1) * (pong + 0.05f) * 0.1f;
    at.x += jitter.x;
    at.y += jitter.y;
    return at;
}

void InteractiveMeshSwarmControl::OnFingerDown(int finger, glm::vec2 screen) {
    if (!visible) return;
    // The camera's distance to the swarm's plane along z, so that the screen point is turned into
    // a world point on that plane.
    const float depth = std::abs(mainCamera->transform().position().z - transform().position().z);
    fingerWorldStartPos = mainCamera->screenToWorld({screen, depth});
    fingerDown = finger;
    mouseDown = catchMouseDown = true;
}

void InteractiveMeshSwarmControl::OnFingerUp(int finger, glm::vec2, float) {
    // Only the finger that went down last can end the press; lifting an earlier one changes
    // nothing.
    if (finger != fingerDown || !mouseDown) return;
    mouseDown = false;
    fingerDown = -1;
}

bool InteractiveMeshSwarmControl::selected(const SwarmItem& item, SwarmFilter filter) const {
    switch (filter) {
    case SwarmFilter::ALIVE:
        return !item.dead;
    case SwarmFilter::DEAD:
        return item.dead;
    case SwarmFilter::IN_WATER:
        // Set when the creature is knocked down above water, so it also matches one that is still
        // falling towards it.
        return item.inWater;
    case SwarmFilter::ALL:
        return true;
    }
    return false;
}

void InteractiveMeshSwarmControl::kill(SwarmItem& item, bool instant) {
    item.dead = true;
    // Without the instant flag the remaining time and distance stay as they are, so a creature
    // already falling or fading simply continues.
    if (!instant) return;
    // With both at 0 the next step that moves the creatures takes the revive branch of fade(),
    // which puts this one back at the spawn point alive.
    item.lifetime = 0;
    item.deathDistance = 0;
}

bool InteractiveMeshSwarmControl::DetectSwarm(const engine::Collider* detector, glm::vec3 position,
                                              SwarmFilter filter, glm::vec3& nearest) {
    // Zeroed first, so the output is defined when nothing is found; zero can also be a real
    // position, so callers have to go by the return value.
    nearest = glm::vec3(0);
    if (!detector || swarm.empty()) return false;
    const engine::Bounds2 box = detector->bounds();
    float best = std::numeric_limits<float>::max();
    bool found = false;
    for (const SwarmItem& item : swarm) {
        const glm::vec2 p(item.position);
        // The bounding box rejects most outsiders cheaply before the exact shape test.
        if (!selected(item, filter) || !box.contains(p) || !detector->overlapPoint(p)) continue;
        const float d = squaredDistance2D(item.position, position);
        if (d < best) {
            best = d;
            nearest = item.position;
        }
        found = true;
    }
    return found;
}

bool InteractiveMeshSwarmControl::DetectSwarm(const ViewBounds& detector, glm::vec3 position,
                                              SwarmFilter filter, glm::vec3& nearest) {
    nearest = glm::vec3(0);
    float best = std::numeric_limits<float>::max();
    bool found = false;
    for (const SwarmItem& item : swarm) {
        // Unlike the collider version this also tests z, although the nearest creature is still
        // chosen by x and y alone.
        if (!selected(item, filter) || !insideBox(detector, item.position)) continue;
        const float d = squaredDistance2D(item.position, position);
        if (d < best) {
            best = d;
            nearest = item.position;
        }
        found = true;
    }
    return found;
}

// Returns how many creatures were selected and hit; with DEAD or ALL that includes ones already
// down.
int InteractiveMeshSwarmControl::KillSwarm(const engine::Collider* killer, bool instant, SwarmFilter filter) {
    if (!killer) return 0;
    const engine::Bounds2 box = killer->bounds();
    int killed = 0;
    for (SwarmItem& item : swarm) {
        const glm::vec2 p(item.position);
        if (!selected(item, filter) || !box.contains(p) || !killer->overlapPoint(p)) continue;
        kill(item, instant);
        ++killed;
    }
    return killed;
}

int InteractiveMeshSwarmControl::KillSwarm(const ViewBounds& killer, bool instant, SwarmFilter filter) {
    int killed = 0;
    for (SwarmItem& item : swarm) {
        if (!selected(item, filter) || !insideBox(killer, item.position)) continue;
        kill(item, instant);
        ++killed;
    }
    return killed;
}

int InteractiveMeshSwarmControl::KillSwarm(glm::vec3 position, float radius, bool instant,
                                           SwarmFilter filter) {
    int killed = 0;
    for (SwarmItem& item : swarm) {
        // A creature exactly at the radius is hit, whereas a finger tap leaves out its edge.
        if (!selected(item, filter) || distance2D(item.position, position) > radius) continue;
        kill(item, instant);
        ++killed;
    }
    return killed;
}

} // namespace zubo
