#pragma once
// The physics module: one Box2D world stepped at the fixed step, the layer's own trigger overlaps, and
// queries. Queries see triggers, report a collider that contains the origin at distance 0, and treat a ray
// with direction (0, 0) as a point query; they are valid straight after activation, with no step between.

#include "engine/physics/collider.h"
#include "engine/scene/world.h"

#include <glm/vec2.hpp>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

namespace engine {

/// A set of the 32 layers.
struct LayerMask {
    uint32_t bits = ~0u;
    bool contains(int layer) const { return (bits >> layer) & 1u; }
    static LayerMask of(std::initializer_list<int> layers);
};

struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec2 point{0};
    glm::vec2 normal{0};
    float distance = 0;
    float fraction = 0;
    explicit operator bool() const { return collider != nullptr; }
};

class Physics : public Module {
public:
    explicit Physics(World& world);
    ~Physics() override;

    glm::vec2 gravity() const;
    void setGravity(glm::vec2 g);

    /// Nearest hit along a ray within `distance`.
    RaycastHit raycast(glm::vec2 origin, glm::vec2 direction, float distance, LayerMask mask = {},
                       float minDepth = -INFINITY, float maxDepth = INFINITY) const;
    /// All hits, nearest first, into `out`; returns how many were written (at most out.size()).
    size_t raycastAll(glm::vec2 origin, glm::vec2 direction, float distance, std::span<RaycastHit> out,
                      LayerMask mask = {}) const;
    std::vector<RaycastHit> circleCastAll(glm::vec2 origin, float radius, glm::vec2 direction, float distance,
                                          LayerMask mask = {}) const;
    Collider* overlapPoint(glm::vec2 point, LayerMask mask = {}, float minDepth = -INFINITY,
                           float maxDepth = INFINITY) const;
    std::vector<Collider*> overlapPointAll(glm::vec2 point, LayerMask mask = {}) const;
    Collider* overlapCircle(glm::vec2 center, float radius, LayerMask mask = {}) const;
    std::vector<Collider*> overlapCircleAll(glm::vec2 center, float radius, LayerMask mask = {}) const;
    std::vector<Collider*> overlapArea(glm::vec2 a, glm::vec2 b, LayerMask mask = {}) const;

    /// Collisions between two colliders are switched off (and on again) at once, existing contacts included,
    /// with no enter or exit events. The setting survives deactivation.
    void ignoreCollision(const Collider& a, const Collider& b, bool ignore = true);
    bool ignoringCollision(const Collider& a, const Collider& b) const;
    /// Whether layers `a` and `b` collide (all do by default).
    void setLayerCollision(int a, int b, bool collide);
    bool layersCollide(int a, int b) const;

    /// Delivers a trigger exit between two colliders now, as a step would, and forgets their overlap; a later
    /// step sends a fresh enter if they still overlap.
    void sendTriggerExit(Collider& trigger, Collider& other);

    // Module hooks.
    void beforeSteps() override;
    void physicsStep() override;
    void afterStep() override;
    void animate() override; ///< interpolated bodies are drawn between their last two steps

    struct Impl;
    Impl& impl() const { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

/// The physics module of the current world.
Physics& physics();

/// Gives a world its physics module.
void installPhysics(World& world);

} // namespace engine
