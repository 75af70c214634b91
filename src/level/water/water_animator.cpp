/*
 * Simulates and draws a strip of water, working only on the part in view. Init sizes the trigger
 * box and the node arrays and must run before the first late frame. Each late frame finds the
 * visible nodes, moves the trigger and the reflection to them, builds the mesh and refreshes the
 * material, in that order, because each stage reads what updateView computed. The fixed step moves
 * the node heights as damped springs, and bodies staying in the trigger push them. Both use the
 * node range left by the last late frame.
 */
#include "level/water/water_animator.h"

#include "core/quality/quality_settings_manager.h"
#include "engine/base/mathf.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "hero/camera/camera_controller.h"
#include "hero/camera/camera_render_texture.h"

#include <cmath>

namespace zubo {

ENGINE_TYPE(WaterAnimator, engine::Component) {
    type.field("size", &WaterAnimator::size);
    type.field("segmentSize", &WaterAnimator::segmentSize);
    type.field("offset", &WaterAnimator::offset);
    type.field("uvTransform", &WaterAnimator::uvTransform);
    type.field("speed", &WaterAnimator::speed);
    type.field("amplitudeA", &WaterAnimator::amplitudeA);
    type.field("waveScaleA", &WaterAnimator::waveScaleA);
    type.field("speedA", &WaterAnimator::speedA);
    type.field("amplitudeB", &WaterAnimator::amplitudeB);
    type.field("waveScaleB", &WaterAnimator::waveScaleB);
    type.field("speedB", &WaterAnimator::speedB);
    type.operation("Init", &WaterAnimator::Init);
    type.operation("UpdateMaterial", &WaterAnimator::UpdateMaterial);
    type.operation("OnReflectionChanged", &WaterAnimator::OnReflectionChanged);
    type.operation("OnPostgprocessChanged", &WaterAnimator::OnPostgprocessChanged);
}

namespace {
/// Bodies push the ripples by this fraction of their vertical speed.
constexpr float bodyPush = 0.01f;
/// A visible strip this narrow or narrower takes no bodies.
constexpr float narrowestTrigger = 0.1f;
// The two colours differ only in alpha: buildStrip gives the opaque one to the surface row and the
// transparent one to the two rows below.
const engine::Colour8 surfaceColour{255, 255, 255, 255};
const engine::Colour8 depthColour{255, 255, 255, 0};
} // namespace

// Not clamped; from and to must differ, since their difference is the divisor.
float WaterAnimator::InverseLerp(float from, float to, float value) {
    return (value - from) / (to - from);
}

// Turns a local x into its place along the full water width, which callers multiply by the last
// node index to get a node.
float WaterAnimator::across(float x) const {
    return engine::mathf::inverseLerp(minColliderX, maxColliderX, x);
}

// Reuses the reference, then a component already on the object, and adds one only when both are
// absent, so repeated calls do not pile up colliders.
engine::BoxCollider& WaterAnimator::boxCollider() {
    if (!_boxCollider) _boxCollider = component<engine::BoxCollider>();
    if (!_boxCollider) _boxCollider = &object().add<engine::BoxCollider>();
    return *_boxCollider;
}

// Found on demand, because a quality event may need the renderer before Init has run.
engine::MeshRenderer& WaterAnimator::meshRenderer() {
    if (!_meshRenderer) _meshRenderer = component<engine::MeshRenderer>();
    if (!_meshRenderer) _meshRenderer = &object().add<engine::MeshRenderer>();
    return *_meshRenderer;
}

void WaterAnimator::wake() {
    reflectionListener_ = QualitySettingsManager::onReflectionChanged->add(
        *this, [this](int level) { OnReflectionChanged(level); });
    postprocessListener_ = QualitySettingsManager::onPostgprocessChanged->add(
        *this, [this](bool on) { OnPostgprocessChanged(on); });
}

// Both listeners capture this object and must not outlive it.
void WaterAnimator::destroy() {
    QualitySettingsManager::onReflectionChanged->remove(reflectionListener_);
    QualitySettingsManager::onPostgprocessChanged->remove(postprocessListener_);
}

void WaterAnimator::OnReflectionChanged(int) {
    UpdateMaterial();
}

void WaterAnimator::OnPostgprocessChanged(bool) {
    UpdateMaterial();
}

void WaterAnimator::Init() {
    if (!mesh) mesh = std::make_shared<engine::Mesh>();
    elapsedTime = 0;
    frameUpdated = false;
    if (!_meshFilter) _meshFilter = component<engine::MeshFilter>();
    if (!_meshFilter) _meshFilter = &object().add<engine::MeshFilter>();
    meshRenderer();

    engine::BoxCollider& box = boxCollider();
    box.size = {size.x, box.size.y};
    box.offset = offset;
    box.isTrigger = true;
    box.rebuild();
    // Taken after the rebuild and while the box has its full size; placeTrigger later reads the
    // height from it.
    colliderBounds = box.bounds();
    // Switched on by the frame step while the water is in view.
    box.setEnabled(false);

    halfSize = size / 2.0f;
    minColliderX = box.offset.x - halfSize.x;
    maxColliderX = box.offset.x + halfSize.x;
    // One node more than there are segments: a width of 10 with segments of 0.5 gives 20 segments
    // and 21 nodes. segmentSize.x must be above zero.
    segmentsX = int(std::ceil(size.x / segmentSize.x)) + 1;
    currentNodeState.assign(size_t(segmentsX), 0.0f);
    velocityNodeState.assign(size_t(segmentsX), 0.0f);
    mainCamera = &CameraController::instance()->camera();
}

// Out of view the method stops before the clocks advance, so the waves resume where they were
// left.
void WaterAnimator::lateFrame() {
    if (!updateView()) return;
    const float dt = time().deltaTime;
    deltaTime = dt;
    elapsedTime += dt;
    // Each wave keeps its own accumulated phase, so a change of speed alters its pace from then on
    // without a jump.
    elapsedTimeA += dt * speed * speedA;
    elapsedTimeB += dt * speed * speedB;
    placeTrigger();
    placeReflection();
    buildStrip();
    UpdateMaterial();
}

bool WaterAnimator::updateView() {
    CameraController& controller = *CameraController::instance();
    controller.UpdateFrustumBounds();
    const ViewBounds view = controller.frustumBounds();
    const glm::vec3 p = transform().position();
    // The area hangs below the surface, so its centre lies half the depth under the offset point.
    const ViewBounds water =
        ViewBounds::fromCenter({p.x + offset.x, p.y + offset.y - size.y / 2, p.z}, {size.x, size.y, 1});
    isInFrustum = controller.CheckFrustum(water);
    if (!isInFrustum) {
        frameUpdated = false;
        // With the box off and isInFrustum false, neither bodies nor the fixed step change the
        // ripples until the water is seen again.
        boxCollider().setEnabled(false);
        return false;
    }
    frameUpdated = true;
    bottomLeft = transform().inverseTransformPoint(view.min);
    topRight = transform().inverseTransformPoint(view.max);

    minX = engine::mathf::clamp(bottomLeft.x, minColliderX, maxColliderX);
    maxX = engine::mathf::clamp(topRight.x, minColliderX, maxColliderX);
    const float lastNode = float(segmentsX - 1);
    // Rounds outwards so the strip covers the whole visible part. For water from -5 to 5 with 0.5
    // segments, a view from -1.2 to 2.1 gives nodes 7 (from 7.6) and 15 (from 14.2), hence a strip
    // from -1.5 to 2.5.
    minSegmentX = int(std::floor(across(minX) * lastNode));
    maxSegmentX = int(std::ceil(across(maxX) * lastNode));
    minRoundedX = minColliderX + float(minSegmentX) * segmentSize.x;
    maxRoundedX = minColliderX + float(maxSegmentX) * segmentSize.x;
    screenWidth = std::abs(minX - maxX);
    visibleSegmentsX = std::abs(maxSegmentX - minSegmentX);
    // The simulated range starts at 1 at the earliest and, as an exclusive end, stops before the
    // last visible node, because step reads a neighbour on both sides.
    fixedSegmentStart = engine::mathf::clamp(minSegmentX, 1, maxSegmentX);
    fixedSegmentEnd = engine::mathf::clamp(maxSegmentX, minSegmentX, segmentsX);
    // Three vertices per column and one column more than segments: 8 segments need 27 vertices.
    // The next value counts indices, not triangles: four triangles per segment, so 96.
    visibleVertices = 3 * visibleSegmentsX + 3;
    visibleTriangles = 12 * visibleSegmentsX;
    return true;
}

void WaterAnimator::placeTrigger() {
    // Only the visible part of the water takes bodies.
    engine::BoxCollider& box = boxCollider();
    const bool wide = screenWidth > narrowestTrigger;
    // A strip too narrow keeps the previous box size, and the box is disabled below, so it is
    // never rebuilt with a width near zero.
    if (wide) box.size = {screenWidth, colliderBounds.size().y};
    box.offset = {(minX + maxX) / 2, offset.y};
    box.rebuild();
    box.setEnabled(wide);
}

void WaterAnimator::placeReflection() {
    const float dt = time().deltaTime;
    const float viewWidth = topRight.x - bottomLeft.x, viewHeight = topRight.y - bottomLeft.y;
    // The scale is the share of the view the water covers. The negative height flips the picture,
    // which makes it a mirror image.
    uvTransform.scale = {screenWidth / std::abs(bottomLeft.x - topRight.x),
                         -(size.y / std::abs(bottomLeft.y - topRight.y))};
    const float mid = (minRoundedX + maxRoundedX) / 2;
    const float cameraSpeed = mainCamera ? mainCamera->velocity().x : 0.0f;
    // Read as uv * scale + position, v = 1 lands on the surface and lower v on points above it.
    // With a view from -4 to 6 and a depth of 2, scale.y is -0.2 and position.y 0.6, so the
    // surface samples 0.4 and the bottom 0.6. The camera term shifts the picture by one frame of
    // camera travel.
    uvTransform.position = {(mid + cameraSpeed * dt - bottomLeft.x) / viewWidth - uvTransform.scale.x / 2,
                            (0 - bottomLeft.y) / viewHeight - uvTransform.scale.y};
}

void WaterAnimator::buildStrip() {
    engine::Mesh& m = *mesh;
    const auto vertexCount = size_t(visibleVertices), indexCount = size_t(visibleTriangles);
    // Resizing keeps the buffers while their lengths stay the same.
    m.vertices.resize(vertexCount);
    m.uv.resize(vertexCount);
    m.uv2.resize(vertexCount);
    m.colours.resize(vertexCount);
    if (m.submeshes.size() != 1) m.submeshes.resize(1);
    std::vector<uint32_t>& triangles = m.triangles();
    triangles.resize(indexCount);

    const glm::mat4 reflection = uvTransform.matrix();
    auto reflected = [&reflection](glm::vec2 uv) { return glm::vec2(reflection * glm::vec4(uv, 0, 1)); };
    const float lastNode = float(segmentsX - 1);
    for (int k = 0; k <= visibleSegmentsX; ++k) {
        const auto i = size_t(3 * k);
        const float x = minRoundedX + segmentSize.x * float(k);
        const auto node = size_t(std::floor(across(x) * lastNode));
        // The height adds the simulated ripple to two sine waves. In the sines, amplitudeA and
        // amplitudeB multiply x and so set the wavelength, while waveScaleA and waveScaleB set the
        // height.
        const float height = currentNodeState[node] + std::sin(elapsedTimeA + x * amplitudeA) * waveScaleA +
                             std::sin(elapsedTimeB + x * amplitudeB) * waveScaleB;
        m.vertices[i] = {x, height, 0};
        m.vertices[i + 1] = {x, -midPoint * size.y, 0};
        m.vertices[i + 2] = {x, -size.y, 0};
        const float u = engine::mathf::inverseLerp(minRoundedX, maxRoundedX, x);
        m.uv[i] = {u, 1};
        m.uv[i + 1] = {u, inverseMidPoint};
        m.uv[i + 2] = {u, 0};
        for (size_t row = 0; row < 3; ++row)
            m.uv2[i + row] = reflected(m.uv[i + row]);
        m.colours[i] = surfaceColour;
        m.colours[i + 1] = depthColour;
        m.colours[i + 2] = depthColour;
        // The first column has no left neighbour, so quads begin with the second.
        if (k == 0) continue;
        const auto t = uint32_t(i);
        // Joins this column to the previous one, three vertices back, with two quads: surface to
        // middle, then middle to bottom. For k = 1, t is 3 and the first triangle is 3, 0, 1.
        const uint32_t quads[12] = {t,     t - 3, t - 2, t - 2, t + 1, t,
                                    t + 1, t - 2, t - 1, t - 1, t + 2, t + 1};
        std::copy(std::begin(quads), std::end(quads), triangles.begin() + std::ptrdiff_t(12 * (k - 1)));
    }
    m.markChanged();
    _meshFilter->sharedMesh = mesh;
}

void WaterAnimator::UpdateMaterial() {
    // Cleared first, so switching reflections off also takes the picture from the material.
    reflectionTexture = nullptr;
    if (QualitySettingsManager::postprocess() && QualitySettingsManager::reflections() > 0)
        reflectionTexture = CameraController::instance()->cameraRenderTexture->downsampledRenderTexture();
    engine::MeshRenderer& renderer = meshRenderer();
    if (renderer.sharedMaterial && renderer.sharedMaterial->hasProperty("_Reflection"))
        renderer.sharedMaterial->setTexture("_Reflection", reflectionTexture);
}

void WaterAnimator::step() {
    if (!isInFrustum || !frameUpdated) return;
    deltaTime = engine::Time::fixedStep;
    // In place and ascending: each node sees the height its left neighbour was just given.
    for (int n = fixedSegmentStart; n < fixedSegmentEnd; ++n) {
        const auto i = size_t(n);
        // Dividing the two neighbours by 3 rather than 2 pulls the water back to rest: a flat
        // stretch raised to 0.3 gets 0.2 - 0.3 = -0.1.
        velocityNodeState[i] += (currentNodeState[i - 1] + currentNodeState[i + 1]) / 3 - currentNodeState[i];
        velocityNodeState[i] *= damping;
        currentNodeState[i] += velocityNodeState[i] * deltaTime;
    }
}

void WaterAnimator::triggerStay(engine::Collider& other) {
    engine::Body* body = other.body();
    if (!body) return;
    // A body falling at 5 pushes with -0.05, on every call while it stays in the trigger.
    ApplyVelocity(body->velocity().y * bodyPush, &other);
}

// Pushes the nodes under the collider: its centre gives the middle node and half its width,
// rounded up to whole segments, the reach to each side.
void WaterAnimator::ApplyVelocity(float velocity, engine::Collider* collider) {
    const engine::Bounds2 bounds = collider->bounds();
    const glm::vec3 c =
        transform().inverseTransformPoint(glm::vec3(bounds.center(), transform().position().z));
    const int a = int(std::floor(across(c.x) * float(segmentsX - 1)));
    const int b = int(std::ceil(bounds.size().x * 0.5f / segmentSize.x));
    // Both ends are held between 1 and the node before the last visible one, and a range beyond
    // the right edge is dropped below.
    const int start = engine::mathf::clamp(a - b, 1, maxSegmentX - 1);
    const int end = engine::mathf::clamp(a + b, 1, maxSegmentX - 1);
    if (end < 1 || start >= maxSegmentX - 1) return;
    // The weight is the node index over the middle of the range: for nodes 4 to 7, with end 8, m
    // is 6 and the weights run from 4/6 to 7/6.
    float m = float(start + end) / 2;
    if (m == 0) m = 1;
    for (int i = start; i < end; ++i)
        currentNodeState[size_t(i)] += float(i) / m * velocity;
}

} // namespace zubo
