#pragma once
// A body of water (or lava) drawn as a strip over only its visible part. The top edge is a damped ripple
// simulation plus two travelling sine waves; bodies inside its trigger box push the ripples with their
// vertical speed; the material gets a screen reflection when the quality switches allow one.
//
// The object's origin lies on the resting surface: the water spans local x offset.x ± size.x / 2 and reaches
// size.y below the surface. Nothing is meshed or stepped while the water is out of view.
//
// Kept as tuned: a node is pulled toward its neighbours' sum over 3 (not 2), nodes are stepped in place in
// ascending order, the push across a body grows with the node index (i / m), and `amplitudeA`/`amplitudeB`
// are the waves' spatial frequencies.

#include "core/maths/transform_2d.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <vector>

namespace engine {
class Camera;
}

namespace zubo {

class WaterAnimator : public engine::Component, public engine::ContactListener {
public:
    engine::Ref<engine::MeshFilter> _meshFilter;
    engine::Ref<engine::MeshRenderer> _meshRenderer;
    glm::vec2 size{1, 1};
    glm::vec2 segmentSize{0.5f, 0.5f}; ///< x: spacing of the ripple nodes
    glm::vec2 offset{0, 0};
    /// Maps the first texture coordinates to the reflection's; position and scale follow the view.
    Transform2D uvTransform;
    float speed = 1;
    float amplitudeA = 1; ///< spatial frequency of wave A
    float waveScaleA = 0.1f;
    float speedA = 1;
    float amplitudeB = 1;
    float waveScaleB = 0.1f;
    float speedB = 1;

    // Run-time state.
    glm::vec2 halfSize{0};
    float minColliderX = 0, maxColliderX = 0;
    int segmentsX = 0;
    engine::Ref<engine::BoxCollider> _boxCollider;
    engine::Bounds2 colliderBounds;
    std::vector<float> currentNodeState, velocityNodeState;
    bool isInFrustum = false, frameUpdated = false;
    engine::Ref<engine::Camera> mainCamera;
    std::shared_ptr<engine::Mesh> mesh;
    float elapsedTime = 0, elapsedTimeA = 0, elapsedTimeB = 0;
    glm::vec3 bottomLeft{0}, topRight{0};
    float minX = 0, maxX = 0, screenWidth = 0;
    int minSegmentX = 0, maxSegmentX = 0, visibleSegmentsX = 0, visibleVertices = 0, visibleTriangles = 0;
    float minRoundedX = 0, maxRoundedX = 0;
    int fixedSegmentStart = 0, fixedSegmentEnd = 0;
    float deltaTime = 0;
    std::shared_ptr<engine::Texture> reflectionTexture;

    /// The cached trigger box; else the object's; else a new one.
    engine::BoxCollider& boxCollider();
    void Init();
    void UpdateMaterial();
    void OnReflectionChanged(int level);
    void OnPostgprocessChanged(bool on);
    /// Pushes the nodes under the collider by `velocity` (scaled by i / m across it).
    void ApplyVelocity(float velocity, engine::Collider* collider);
    /// Unclamped (value - from) / (to - from).
    static float InverseLerp(float from, float to, float value);

    void wake() override;
    void start() override { Init(); }
    void step() override;
    void lateFrame() override;
    void destroy() override;
    void triggerStay(engine::Collider& other) override;

private:
    static constexpr float damping = 0.95f;
    static constexpr float midPoint = 0.2f;
    static constexpr float inverseMidPoint = 0.8f;

    engine::MeshRenderer& meshRenderer();
    /// Clamped inverse interpolation of a local x across the water.
    float across(float x) const;
    bool updateView();
    void placeTrigger();
    void placeReflection();
    void buildStrip();
    engine::ListenerId reflectionListener_ = 0, postprocessListener_ = 0;
};

} // namespace zubo
