#pragma once
// Colliders: box, circle, polygon (concave, several paths with holes, even-odd) and edge. A collider belongs
// to the body of its nearest ancestor (itself included); without one it is static in the world and its
// `body()` is absent. Colliders follow their transforms (parents' rotation and negative scale included).
// Shapes are validated before they reach Box2D: a degenerate one is a logged error and collides with nothing.

#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <glm/vec2.hpp>

#include <vector>

namespace engine {

class Body;
class Collider;

/// An axis-aligned box in world units.
struct Bounds2 {
    glm::vec2 min{0}, max{0};
    glm::vec2 center() const { return (min + max) * 0.5f; }
    glm::vec2 size() const { return max - min; }
    bool contains(glm::vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= max.x && p.y <= max.y; }
};

struct ContactPoint {
    glm::vec2 point{0};
    glm::vec2 normal{0}; ///< points from the other collider toward this one
};

/// A collision as seen by one side.
struct Collision {
    Collider* collider = nullptr;      ///< the other side's collider
    Collider* otherCollider = nullptr; ///< this side's collider
    Body* body = nullptr;              ///< the other side's body, may be absent
    glm::vec2 relativeVelocity{0};     ///< the other side's velocity minus this side's, as the step began
    std::vector<ContactPoint> contacts;
};

/// Implemented by components that want trigger and collision events. They are called after the step, on
/// every component of the collider's object and of its body's object (disabled ones included; each tests
/// `enabled()` itself if it cares). Handlers may teleport, destroy, reparent and change bodies.
class ContactListener {
public:
    virtual ~ContactListener() = default;
    virtual void triggerEnter(Collider& /*other*/) {}
    virtual void triggerStay(Collider& /*other*/) {}
    virtual void triggerExit(Collider& /*other*/) {}
    virtual void collisionEnter(const Collision&) {}
    virtual void collisionStay(const Collision&) {}
    virtual void collisionExit(const Collision&) {}
};

class Collider : public Component {
public:
    bool isTrigger = false;
    float friction = 0.4f;
    float bounciness = 0;
    float density = 1;
    glm::vec2 offset{0};

    Body* body() const;
    Bounds2 bounds() const;
    /// Whether a world point lies inside.
    bool overlapPoint(glm::vec2 world) const;
    /// Re-reads the shape after a change of its fields (the setters below call it).
    void rebuild();

    void wake() override;
    void enable() override;
    void disable() override;
    void destroy() override;
    ~Collider() override;

    struct Impl;
    Impl* impl() const { return impl_.get(); }

protected:
    friend class Physics;
    /// The shape in the collider's local frame, for the physics module.
    virtual void describeShape(struct ShapeSink& sink) const = 0;
    std::unique_ptr<Impl> impl_;
};

class BoxCollider : public Collider {
public:
    glm::vec2 size{1, 1};
    float edgeRadius = 0;
    void setSize(glm::vec2 s) {
        size = s;
        rebuild();
    }

protected:
    void describeShape(ShapeSink& sink) const override;
};

class CircleCollider : public Collider {
public:
    float radius = 0.5f;
    void setRadius(float r) {
        radius = r;
        rebuild();
    }

protected:
    void describeShape(ShapeSink& sink) const override;
};

/// Any polygon: concave, and several paths where inner ones cut holes (even-odd). Points stay as authored;
/// the collider is triangulated for Box2D.
class PolygonCollider : public Collider {
public:
    std::vector<std::vector<glm::vec2>> paths;
    /// The first path.
    const std::vector<glm::vec2>& points() const;
    /// Makes the polygon a single path.
    void setPoints(std::vector<glm::vec2> points);
    void setPath(size_t index, std::vector<glm::vec2> points);
    void setPaths(std::vector<std::vector<glm::vec2>> p);

protected:
    void describeShape(ShapeSink& sink) const override;
};

/// An open chain of segments; on dynamic bodies too.
class EdgeCollider : public Collider {
public:
    std::vector<glm::vec2> points{{-0.5f, 0}, {0.5f, 0}};
    float edgeRadius = 0;
    void setPoints(std::vector<glm::vec2> p) {
        points = std::move(p);
        rebuild();
    }

protected:
    void describeShape(ShapeSink& sink) const override;
};

} // namespace engine

namespace engine {

/// A collision travels in event arguments as a copy of the record.
template <> struct Codec<Collision> {
    static std::string label() { return "collision"; }
    static void read(const Value&, Collision&, LoadContext& c) { c.error("a collision cannot be authored"); }
    static Value write(const Collision&, SaveContext&) { return {}; }
    static bool accepts(const Value& v) { return v.kind() == Value::Kind::Any; }
    static Collision fromArgument(const Value& v) { return std::any_cast<Collision>(v.asAny()); }
    static Value toArgument(const Collision& c) { return Value::any(c); }
};

} // namespace engine
