/*
 * Keeps a point inside a polygon and draws the polygon's border as a textured strip. MovePoint
 * works in the collider's local space and converts its answer back to world space, and Advance
 * asks the same question for a displacement. On waking, the references are filled first, then the
 * fade tween is built, then the mesh, since UpdateMesh reads the collider and hands its result to
 * the mesh filter. UpdateMesh turns the polygon into a closed list of positions, CreateLine
 * expands that into vertices, and showFade, driven by the tween, controls how much of the strip is
 * seen.
 */
#include "level/bounds/area_movement_bounds.h"

#include "core/splines/spline_util.h"
#include "core/tween/tiny_tween.h"
#include "engine/base/log.h"
#include "engine/base/mathf.h"
#include "engine/scene/transform.h"

#include <glm/geometric.hpp>

#include <limits>

namespace zubo {

namespace {

constexpr float fadeSeconds = 0.5f;
constexpr const char* maskTexture = "_MaskTex";

// A zero vector stays zero instead of becoming NaN, so repeated points can pass through the
// outline code.
glm::vec2 unit(glm::vec2 v) {
    float length = glm::length(v);
    return length > 0 ? v / length : glm::vec2(0);
}

} // namespace

ENGINE_TYPE(AreaMovementBounds, AbstractMovementBounds) {
    type.field("colliderSkin", &AreaMovementBounds::colliderSkin);
    type.field("lineCornerSegments", &AreaMovementBounds::lineCornerSegments);
    type.field("lineCornerRadius", &AreaMovementBounds::lineCornerRadius);
    type.field("lineSize", &AreaMovementBounds::lineSize);
    type.field("uvSpeed", &AreaMovementBounds::uvSpeed);
    type.field("lineColor", &AreaMovementBounds::lineColor);
    type.field("polygonCollider2D", &AreaMovementBounds::polygonCollider2D);
    type.field("mf", &AreaMovementBounds::mf);
    type.field("mr", &AreaMovementBounds::mr);
    type.field("gizmoSelected", &AreaMovementBounds::gizmoSelected);
    type.field("uvScale", &AreaMovementBounds::uvScale);
    type.field("uvOffset", &AreaMovementBounds::uvOffset);
    type.operation("Init", &AreaMovementBounds::Init);
    type.operation("UpdateMesh", &AreaMovementBounds::UpdateMesh);
}

// The area.

std::vector<glm::vec2> AreaMovementBounds::localPoints() const {
    // This is a copy, so adding the offset leaves the collider's own points as they are.
    std::vector<glm::vec2> points = polygonCollider2D->points();
    for (glm::vec2& p : points)
        p += polygonCollider2D->offset;
    return points;
}

bool AreaMovementBounds::OverlapPoint(glm::vec2 point) {
    return polygonCollider2D->overlapPoint(point);
}

// A target already inside returns before any conversion. Otherwise each edge is tried and the
// closest point wins, with distances measured in local space; on a tie the earlier edge is kept
// because the comparison is strict.
glm::vec2 AreaMovementBounds::MovePoint(glm::vec2 /*from*/, glm::vec2 to) {
    if (OverlapPoint(to)) return to;
    std::vector<glm::vec2> points = localPoints();
    if (points.empty()) throw engine::MissingReference("an area bound whose polygon has no point");
    engine::Transform& t = polygonCollider2D->transform();
    glm::vec3 local = t.inverseTransformPoint(glm::vec3(to, 0));
    glm::vec3 nearest{0};
    float best = std::numeric_limits<float>::infinity();
    // Edges from the last point to the first, then from each point to the next.
    glm::vec2 a = points.back();
    for (glm::vec2 b : points) {
        float along = 0;
        glm::vec3 closest = SplineUtil::ClosestOnPiece(glm::vec3(a, 0), glm::vec3(b, 0), local, along);
        float distance = glm::distance(closest, local);
        if (distance < best) {
            best = distance;
            nearest = closest;
        }
        a = b;
    }
    return glm::vec2(t.transformPoint(nearest));
}

glm::vec2 AreaMovementBounds::Advance(glm::vec2 velocity, glm::vec2 lastPosition) {
    return MovePoint(lastPosition, lastPosition + velocity);
}

// The outline's fade.

void AreaMovementBounds::ShowBounds() {
    // There is nothing to play once the fade has reached its shown end.
    if (tween->normalizedProgress() >= 1) return;
    tween->direction = true;
    tween->Play();
}

void AreaMovementBounds::HideBounds() {
    if (tween->normalizedProgress() <= 0) return;
    tween->direction = false;
    tween->Play();
}

// At 0 the renderer is switched off altogether. Above that the mask's vertical offset runs from 1
// down to 0, so 0.25 shown gives an offset of 0.75.
void AreaMovementBounds::showFade(float shown) {
    if (!mr) return;
    mr->setEnabled(shown != 0);
    engine::Material& material = mr->material();
    if (material.hasProperty(maskTexture)) material.setTextureOffset(maskTexture, {0, 1 - shown});
}

// Lifecycle.

void AreaMovementBounds::Init() {
    // Only references left unset are looked up, so assigned ones are kept.
    if (!polygonCollider2D) polygonCollider2D = component<engine::PolygonCollider>();
    if (!mf) mf = component<engine::MeshFilter>();
    if (!mr) mr = component<engine::MeshRenderer>();
}

void AreaMovementBounds::wake() {
    Init();
    tween = TinyTween::create(fadeSeconds, std::make_shared<engine::Curve>(engine::Curve::linear()),
                              TinyTween::WrapMode::ONCE);
    // The reference is tested on every update, so one that arrives after the component is gone
    // does nothing.
    tween->OnUpdate = [self = engine::Ref<AreaMovementBounds>(this)](TinyTween& t) {
        if (self) self->showFade(t.easingProgress());
    };
    tween->target = this;
    tween->Stop();
    UpdateMesh();
}

void AreaMovementBounds::enable() {
    showFade(0);
}

void AreaMovementBounds::destroy() {
    if (tween) tween->Destroy();
    tween.reset();
}

// The outline.

void AreaMovementBounds::appendCorner(glm::vec2 p, glm::vec2 c, glm::vec2 q,
                                      std::vector<glm::vec2>& out) const {
    if (lineCornerSegments < 2) {
        out.push_back(c);
        return;
    }
    // With p (0, 0), c (1, 0), q (1, 1) and a radius of 0.1, the corner starts at (0.9, 0) and
    // ends at (1, 0.1); three segments add the curve's middle at (0.975, 0.025).
    glm::vec2 a = unit(c - p), b = unit(q - c);
    glm::vec2 from = c - a * lineCornerRadius, to = c + b * lineCornerRadius;
    if (lineCornerSegments == 2) {
        out.push_back(from);
        out.push_back(to);
        return;
    }
    // A quadratic Bezier from the edge before the corner, through the corner as its control point.
    for (int k = 0; k < lineCornerSegments; ++k) {
        // At least 3 segments get here, so the divisor is never zero and t runs from 0 to 1
        // inclusive.
        float t = float(k) / float(lineCornerSegments - 1), u = 1 - t;
        out.push_back(u * u * from + 2 * u * t * c + t * t * to);
    }
}

void AreaMovementBounds::UpdateMesh() {
    std::vector<glm::vec2> points = polygonCollider2D ? localPoints() : std::vector<glm::vec2>{};
    std::vector<glm::vec2> positions;
    size_t n = points.size();
    // Neighbours wrap round, and adding n first keeps the unsigned index from going below zero: of
    // 4 points, point 0 has neighbours 3 and 1.
    for (size_t i = 0; i < n; ++i)
        appendCorner(points[(i + n - 1) % n], points[i], points[(i + 1) % n], positions);
    // Repeating the first position gives the edge back to the start its own piece of strip.
    if (!positions.empty()) positions.push_back(positions.front());
    CreateLine(positions);
}

void AreaMovementBounds::CreateLine(const std::vector<glm::vec2>& positions) {
    if (positions.empty()) {
        engine::log::warning("Line / Array is Null!");
        return;
    }
    const size_t n = positions.size();
    if (n < 2) {
        engine::log::warning("Line / We need at least 2 positions!");
        return;
    }
    // A quarter turn clockwise: travelling along (x, y), the normal (y, -x) points to the right.
    rotatedMatrix = glm::mat3(glm::vec3(0, -1, 0), glm::vec3(1, 0, 0), glm::vec3(0, 0, 1));
    auto turned = [&](glm::vec2 d) { return glm::vec2(rotatedMatrix * glm::vec3(d, 0)); };
    // Two vertices go to each position and two triangles to each gap between positions. A square
    // with sharp corners has 5 positions, so 10 vertices and 24 indices.
    _vertices.resize(2 * n);
    _colors.resize(2 * n);
    _uvs.resize(2 * n);
    _uvs2.resize(2 * n);
    _triangles.resize((n - 1) * 6);
    _normals.resize(n);
    _lengths.resize(n);

    float total = 0;
    for (size_t i = 0; i < n; ++i) {
        glm::vec2 step = i == 0 ? glm::vec2(0) : positions[i] - positions[i - 1];
        // Despite its name, the array holds unit travel directions; they are turned into normals
        // where they are used.
        _normals[i] = unit(step);
        _lengths[i] = glm::length(step);
        total += _lengths[i];
    }
    // Nothing to stretch the texture over: the outline would get no finite texture coordinates.
    if (total <= 0) return;
    // The first position has no step leading to it, so it borrows the direction of the step that
    // leaves it.
    _normals[0] = unit(positions[1] - positions[0]);
    lineUVOffset = uvOffset;
    lineUVScale = {uvScale.x, total * uvScale.y};

    const float w = lineSize / 2;
    const engine::Colour8 white{};
    float along = 0;
    size_t t = 0;
    for (size_t i = 0; i < n; ++i) {
        glm::vec2 normal = unit(turned(_normals[i]));
        // The last position has no following step and uses the previous direction. At least 2
        // positions are guaranteed here, so i - 1 is valid.
        glm::vec2 nextNormal = i + 1 < n ? turned(_normals[i + 1]) : unit(turned(_normals[i - 1]));
        glm::vec2 side = normal + (nextNormal - normal) * 0.5f;
        along += _lengths[i];
        float f = along / total;
        for (int s = 0; s < 2; ++s) {
            size_t v = 2 * i + size_t(s);
            // Even vertices lie to the left of the travel direction and odd ones to the right.
            float sign = s == 0 ? -1.0f : 1.0f;
            _vertices[v] = glm::vec3(positions[i] + w * sign * side, 0);
            _colors[v] = white;
            float u = lineUVOffset.x + lineUVScale.x * float(s);
            _uvs[v] = {u, lineUVOffset.y + f * lineUVScale.y};
            _uvs2[v] = {u, f};
        }
        if (i >= 1) {
            uint32_t v = uint32_t(2 * i + 1);
            // For i = 1, v is 3 and the triangles are 0, 2, 3 and 0, 3, 1. The first position is
            // skipped because v - 3 would wrap below zero.
            for (uint32_t index : {v - 3, v - 1, v, v - 3, v, v - 2})
                _triangles[t++] = index;
        }
    }
    // Close the strip: both ends meet on the mitre of the first and last directions.
    glm::vec2 joint = (positions[0] + positions[n - 1]) * 0.5f;
    glm::vec2 jointNormal = unit(turned((_normals[0] + _normals[n - 1]) * 0.5f));
    // This must follow the loop, as it overwrites the end vertices computed there without
    // knowledge of the other end.
    _vertices[0] = _vertices[2 * n - 2] = glm::vec3(joint - w * jointNormal, 0);
    _vertices[1] = _vertices[2 * n - 1] = glm::vec3(joint + w * jointNormal, 0);
    // Every colour is white, so the blend of the last and first is white too.

    if (!mesh) mesh = std::make_shared<engine::Mesh>();
    mesh->clear();
    mesh->vertices = _vertices;
    mesh->triangles() = _triangles;
    mesh->uv = _uvs;
    mesh->uv2 = _uvs2;
    mesh->colours = _colors;
    mesh->markChanged();
    if (mf) mf->sharedMesh = mesh;
}

} // namespace zubo
