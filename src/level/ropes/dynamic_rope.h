#pragma once
// A rope on the physics: a chain of bodies joined by distance or spring joints between two end handles,
// optionally with an edge collider along each link. The end bodies are dragged to the handles (each frame,
// or each step when they follow rigid bodies) and a smooth line is drawn through the chain every frame.

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/component.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zubo {

struct DynamicRopeHandle {
    glm::vec2 point{0, 0};
    bool worldspace = false; ///< `point` is a world position, else local to the rope
    engine::Ref<engine::Object> transform;
    engine::Ref<engine::Body> rigidbody;
    bool kinematic = false; ///< the end body is kinematic
    static void describe(engine::StructFields<DynamicRopeHandle>& f);
};

class DynamicRope : public engine::Component {
public:
    enum class RopeType { Fixed = 0, Spring = 1 };
    friend std::array<std::pair<const char*, RopeType>, 2> enumNames(RopeType) {
        return {{{"Fixed", RopeType::Fixed}, {"Spring", RopeType::Spring}}};
    }

    RopeType type = RopeType::Fixed;
    DynamicRopeHandle startHandle, endHandle;
    float ropeDistance = 1;
    float mass = 1, drag = 0, angularDrag = 0.05f, gravityScale = 1;
    float dampingRatio = 0, frequency = 0;
    bool useColliders = false;
    bool useRigidBodyTargets = false;
    /// Spring joints keep the authored distance instead of measuring it when made.
    bool alternativeDistanceCount = false;
    int lineSmoothness = 1;
    glm::vec4 color{1, 1, 1, 1};
    float strokeWidth = 0.1f;
    engine::Ref<engine::MeshFilter> meshFilter;
    engine::Ref<engine::MeshRenderer> meshRenderer;

    static constexpr int _physicsPointsCount = 6;
    std::vector<engine::Ref<engine::Body>> _physicalPoints;
    std::vector<engine::Ref<engine::EdgeCollider>> _colliders;
    std::vector<glm::vec2> _graphicalPoints;

    void InitPoints();
    void UpdatePoints();
    void UpdateColliders();
    void AddJoint(engine::Body& body, engine::Body& previous);
    void AddDistanceJoint(engine::Body& body, engine::Body& previous);
    void AddSpringJoint(engine::Body& body, engine::Body& previous);
    void GenerateMesh();

    void wake() override;
    void step() override;
    void lateFrame() override;

private:
    glm::vec2 resolve(const DynamicRopeHandle& handle) const;
    engine::Body& makeBody(const std::string& name, glm::vec2 at, bool kinematic);
    void dragEnds();
    std::shared_ptr<engine::Mesh> mesh_;
    std::vector<glm::vec2> padded_;
    std::vector<glm::vec3> samples_, normals_;
    std::vector<engine::Colour8> colours_;
    std::vector<float> sizes_, magnitudes_;
};

} // namespace zubo
