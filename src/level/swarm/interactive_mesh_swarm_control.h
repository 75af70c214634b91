#pragma once
// A swarm of small creatures drawn as the particles of the particle system on this object, which the swarm
// owns outright: it writes every particle each frame. They wander round an emitter area, now and then gather
// into the shape of a target mesh and scatter again, move out of the hero's way, and are knocked down by a
// finger held on them: a knocked-down creature falls to the ground or water below, fades (bobbing and
// splashing in water) and revives at the spawn point. Nothing runs while the swarm's area is out of view.
//
// Kept as tuned: the flights interpolate spherically about the world origin, the push out of the hero's way
// grows with the offset itself, and a creature killed without the instant flag that was still alive
// revives the next frame (its lifetime is 0).

#include "engine/base/curve.h"
#include "engine/particles/particles.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "hero/camera/view_bounds.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace engine {
class Camera;
class Collider;
class Mesh;
} // namespace engine

namespace zubo {

struct SwarmItem {
    glm::vec3 position{0};
    glm::vec3 velocity{0}; ///< world units per frame
    glm::vec4 color{0};
    float lifetime = 0; ///< seconds left after landing
    bool dead = false;
    bool inWater = false;
    bool hitWater = false; ///< its splash has been played
    float deathDistance = 0;
    float random = 0; ///< 0.5..1: scales its timing, noise and reach
};

class InteractiveMeshSwarmControl : public engine::Component {
public:
    enum class EmitorShape { RECTANGLE = 0, CIRCLE = 1 };
    enum class SwarmFilter { ALIVE = 0, DEAD = 1, IN_WATER = 2, ALL = 3 };
    friend std::array<std::pair<const char*, EmitorShape>, 2> enumNames(EmitorShape) {
        return {{{"RECTANGLE", EmitorShape::RECTANGLE}, {"CIRCLE", EmitorShape::CIRCLE}}};
    }
    friend std::array<std::pair<const char*, SwarmFilter>, 4> enumNames(SwarmFilter) {
        return {{{"ALIVE", SwarmFilter::ALIVE},
                 {"DEAD", SwarmFilter::DEAD},
                 {"IN_WATER", SwarmFilter::IN_WATER},
                 {"ALL", SwarmFilter::ALL}}};
    }

    engine::Ref<engine::ParticleSystem> splashEffect;
    int swarmSize = 50;
    EmitorShape emitorShape = EmitorShape::CIRCLE;
    bool react = true;
    glm::vec3 gravity{0, -9, 0};
    float maxRadius = 1;
    float maxWidth = 1, maxHeight = 1; ///< half-sizes of the rectangle
    int column = 8;
    float duration = 1; ///< seconds of one gathering flight
    engine::Curve speedCurve = engine::Curve::easeInOut();
    glm::vec3 spawnPoint{0};
    ViewBounds bounds = ViewBounds::fromCenter({0, 0, 0}, {3, 3, 1});
    engine::LayerMask mask{0};
    float minFlockingTime = 4, minDiffusingTime = 4;
    float renderSize = 0.2f;
    /// Shapes to gather into; an empty entry stands for a random scatter.
    std::vector<std::shared_ptr<engine::Mesh>> targetMesh;
    float meshSize = 1;
    std::vector<glm::vec4> colorRange;
    bool isFlocking = false;
    bool resetOnDisable = false;

    // Run-time state.
    std::vector<glm::vec3> startPositions, spherePositions, finalPositions;
    std::vector<SwarmItem> swarm;
    std::vector<engine::Particle> particles;
    engine::Ref<engine::ParticleSystem> pSystem;
    int spawnerSize = 0;
    std::vector<std::vector<glm::vec3>> shapes;
    bool mouseDown = false, catchMouseDown = false;
    int fingerDown = -1;
    glm::vec3 fingerWorldStartPos{0};
    glm::vec3 normalizedGravity{0};
    bool isDirty = true;
    float elapsedTime = 0, flockingTime = 0, diffusingTime = 0, totalTime = 0;
    bool visible = false;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::Object> zuboTransform;

    void InitParticles();
    glm::vec2 GetRandomPosition();
    void Reset();
    void OnFingerDown(int finger, glm::vec2 screen);
    void OnFingerUp(int finger, glm::vec2 screen, float held);
    /// Whether any selected creature is inside; `nearest` gets the one nearest to `position`.
    bool DetectSwarm(const engine::Collider* detector, glm::vec3 position, SwarmFilter filter,
                     glm::vec3& nearest);
    bool DetectSwarm(const ViewBounds& detector, glm::vec3 position, SwarmFilter filter, glm::vec3& nearest);
    int KillSwarm(const engine::Collider* killer, bool instant, SwarmFilter filter);
    int KillSwarm(const ViewBounds& killer, bool instant, SwarmFilter filter);
    int KillSwarm(glm::vec3 position, float radius, bool instant, SwarmFilter filter);

    void wake() override;
    void start() override;
    void enable() override;
    void disable() override;
    void frame() override;

private:
    static constexpr float speed = 1.5f;
    static constexpr float spawnTime = 5;
    static constexpr int waterLayer = 4;
    static constexpr float waterSpeed = 5, waterScale = 0.2f;
    static constexpr float PI = 3.1415927f;
    float tapRadius = 0.25f;
    bool bestQuality = false;

    float uniform();
    glm::vec3 scatterPoint(glm::vec3 around);
    void buildShapes(glm::vec3 at);
    void advancePhases(float dt);
    void restartFlightIfDirty();
    void fall(SwarmItem& item, engine::Particle& particle, glm::vec3& at, float dt);
    void fade(SwarmItem& item, engine::Particle& particle, glm::vec3& at, float dt, float wave);
    void knockDownIfTapped(SwarmItem& item, glm::vec3 at);
    glm::vec3 wander(size_t i, glm::vec3 at, float dt, float T);
    glm::vec3 gather(size_t i, glm::vec3 at, float dt, float T, float t, float pong);
    bool selected(const SwarmItem& item, SwarmFilter filter) const;
    void kill(SwarmItem& item, bool instant);
    engine::ListenerId fingerDownListener_ = 0, fingerUpListener_ = 0;
};

} // namespace zubo
