/*
 * Turns a list of handles into a ribbon mesh. Late in each frame the handles are read into local
 * space, and if something changed the curve is sampled into positions, half-widths and colours,
 * which GenerateMesh extrudes into vertices and triangles. The stages pass their results through
 * member vectors that share one index per sample, so those must stay equally long. Directions are
 * worked out before the pre-render event, the body is placed after it, and the end caps or the
 * closed seam then build on the body's rows.
 */
#include "level/ropes/animated_rope.h"

#include "core/maths/geometry_utils.h"
#include "engine/base/log.h"
#include "engine/base/mathf.h"
#include "engine/scene/transform.h"
#include "level/ropes/animated_rope_handle.h"
#include "level/ropes/rope_curve.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace zubo {

ENGINE_TYPE(AnimatedRope, engine::Component) {
    type.field("onPreRender", &AnimatedRope::onPreRender);
    type.field("_handles", &AnimatedRope::_handles);
    type.field("tessellation", &AnimatedRope::tessellation);
    type.field("lineSmoothness", &AnimatedRope::lineSmoothness);
    type.field("head", &AnimatedRope::head);
    type.field("headSize", &AnimatedRope::headSize);
    type.field("headLength", &AnimatedRope::headLength);
    type.field("tail", &AnimatedRope::tail);
    type.field("tailSize", &AnimatedRope::tailSize);
    type.field("tailLength", &AnimatedRope::tailLength);
    type.field("strokeWidth", &AnimatedRope::strokeWidth);
    type.field("strokeScale", &AnimatedRope::strokeScale);
    type.field("gradient", &AnimatedRope::gradient);
    type.field("color", &AnimatedRope::color);
    type.field("uvScale", &AnimatedRope::uvScale);
    type.field("uvOffset", &AnimatedRope::uvOffset);
    type.field("uvScaleByLength", &AnimatedRope::uvScaleByLength);
    type.field("colliders", &AnimatedRope::colliders);
    type.field("colliderPrecision", &AnimatedRope::colliderPrecision);
    type.field("colliderSize", &AnimatedRope::colliderSize);
    type.field("closeLine", &AnimatedRope::closeLine);
    type.operation("Init", &AnimatedRope::Init);
    type.operation("SetDirty", &AnimatedRope::SetDirty);
    type.operation("CreateLine", &AnimatedRope::CreateLine);
}

namespace {
/// Each cap is a quad: four vertices, two triangles.
constexpr size_t capVertices = 4, capIndices = 6;
// Columns come first in glm, so this maps (x, y) to (y, -x): a rope heading along (1, 0) gets (0,
// -1) as its right-hand side.
const glm::mat2 rightAngleClockwise{0, -1, 1, 0};

glm::vec4 toFloat(engine::Colour8 c) {
    return glm::vec4(c.r, c.g, c.b, c.a) / 255.0f;
}
engine::Colour8 halfway(engine::Colour8 a, engine::Colour8 b) {
    return GeometryUtils::toColour8(glm::mix(toFloat(a), toFloat(b), 0.5f));
}
} // namespace

// Runs on both waking and enabling, so it keeps what it already has and only fills in what is
// missing. The collider is looked up only while `colliders` is on; after switching that on at run
// time, call this again before the next build, which uses polygonCollider directly.
void AnimatedRope::Init() {
    if (!mesh) mesh = std::make_shared<engine::Mesh>();
    if (!meshFilter) meshFilter = component<engine::MeshFilter>();
    if (!meshRenderer) meshRenderer = component<engine::MeshRenderer>();
    if (colliders) {
        polygonCollider = component<engine::PolygonCollider>();
        if (!polygonCollider) polygonCollider = &object().add<engine::PolygonCollider>();
    }
    SetDirty();
}

void AnimatedRope::lateFrame() {
    CreateLine(false);
    _isDirty = false;
}

void AnimatedRope::CreateLine(bool force) {
    // Until this swap perpendicular() returns its input unchanged, so it has to happen before any
    // geometry is built.
    if (rotatedMatrix == glm::mat2(1)) rotatedMatrix = rightAngleClockwise;
    if (_handles.size() < 2) {
        meshFilter->sharedMesh = nullptr;
        return;
    }
    // Must come before the dirty test, since reading the handles is what notices that one of them
    // changed. If an entry is missing, the build stops here and the mesh last shown stays in
    // place.
    if (!readHandles()) return;
    if (!_isDirty && !force) return;
    // All handles lie on one spot, so there is no direction to extrude along. The filter is
    // emptied but the mesh object is kept for reuse.
    if (_ropeLength <= 0) {
        meshFilter->sharedMesh = nullptr;
        return;
    }
    sample();
    lineUVOffset = uvOffset;
    // Scaling by length keeps the texture's density constant: with uvScale.y 0.5, a rope 8 units
    // long spans 4 texture lengths and one of 16 spans 8.
    lineUVScale = uvScaleByLength ? glm::vec2(uvScale.x, uvScale.y * _ropeLength) : uvScale;
    GenerateMesh();
    meshFilter->sharedMesh = mesh;
}

bool AnimatedRope::readHandles() {
    _ropeLength = 0;
    controlPositions.resize(_handles.size());
    const glm::mat4 toLocal = transform().worldToLocal();
    for (size_t i = 0; i < _handles.size(); ++i) {
        if (!_handles[i]) return false;
        controlPositions[i] = glm::vec2(toLocal * glm::vec4(_handles[i]->transform().position(), 1));
        // This is the length of the straight lines between handles, not of the curve drawn through
        // them.
        if (i > 0) _ropeLength += glm::distance(controlPositions[i], controlPositions[i - 1]);
        // A handle holds its flag until its next check, so a change is picked up whichever of the
        // two runs first in a frame, at the latest one frame on.
        if (_handles[i]->isDirty()) _isDirty = true;
    }
    return true;
}

// Spreads N samples evenly over t from 0 to 1, both ends included. The curve gives the position,
// while colour and width are blended between the two handles around the sample.
void AnimatedRope::sample() {
    const size_t handles = _handles.size();
    const size_t N = size_t(RopeCurve::SamplesPerPoint(_ropeLength, lineSmoothness)) * handles;
    RopeCurve::Pad(controlPositions, controlVectors);
    _fullPositions.resize(N);
    _strokeWidths.resize(N);
    _controlColors.resize(N);
    for (size_t i = 0; i < N; ++i) {
        const float t = float(i) / float(N - 1);
        _fullPositions[i] = RopeCurve::At(controlVectors, t);
        // With 3 handles, t = 0.75 gives g = 1.5, so the sample lies halfway between handles 1 and
        // 2. When g is whole, a and b name the same handle and any finite weight gives that
        // handle's own values.
        const float g = t * float(handles - 1);
        const float a = std::floor(g), b = std::ceil(g);
        const float w = engine::mathf::inverseLerp(a, b, g);
        const AnimatedRopeHandle& from = *_handles[size_t(a)];
        const AnimatedRopeHandle& to = *_handles[size_t(b)];
        const engine::Colour8 between = GeometryUtils::toColour8(glm::mix(from.color, to.color, w));
        _controlColors[i] = GeometryUtils::toColour8(toFloat(between) * gradient.evaluate(t) * color);
        // The 0.5 makes this a half-width: midway between handles of scale 1 and 3, with the other
        // factors at 1, it is 1, for a ribbon 2 units wide.
        _strokeWidths[i] = strokeScale * 0.5f * engine::mathf::lerp(from.strokeScale, to.strokeScale, w) *
                           strokeWidth.evaluate(t);
    }
}

void AnimatedRope::GenerateMesh() {
    if (_fullPositions.empty()) {
        engine::log::warning("Line / Array is Null!");
        return;
    }
    if (_fullPositions.size() < 2) {
        engine::log::warning("Line / We need at least 2 positions!");
        return;
    }
    // At least two vertices per cross-section are needed, because the placing code divides by V -
    // 1.
    if (tessellation < 1) tessellation = 1;
    const size_t n = _fullPositions.size();
    const int V = 2 * tessellation;
    const bool caps = !closeLine;
    const size_t capCount = caps ? size_t(head) + size_t(tail) : 0;
    // Each pair of neighbouring rows is joined by V - 1 quads of six indices. With tessellation 1
    // and 10 samples that is 54 indices over 20 body vertices.
    const size_t bodyIndices = 6 * size_t(V - 1) * (n - 1);

    engine::Mesh& m = *mesh;
    const size_t vertexCount = size_t(V) * n + capVertices * capCount;
    m.vertices.resize(vertexCount);
    m.colours.resize(vertexCount);
    m.uv.resize(vertexCount);
    m.uv2.clear();
    // The body is submesh 0, and each cap gets a submesh of its own after it, the head before the
    // tail.
    m.submeshes.resize(1 + capCount);
    m.submeshes[0].resize(bodyIndices);
    for (size_t s = 1; s < m.submeshes.size(); ++s)
        m.submeshes[s].resize(capIndices);

    _normals.resize(n);
    lengths_.resize(n);
    // Despite the name, `_normals` holds unit directions from the previous sample to this one, not
    // perpendiculars. Two samples on the same spot give a zero direction instead of a division by
    // zero.
    for (size_t i = 0; i < n; ++i) {
        const glm::vec2 d = _fullPositions[i] - _fullPositions[i > 0 ? i - 1 : 0];
        lengths_[i] = glm::length(d);
        _normals[i] = lengths_[i] != 0 ? d / lengths_[i] : d;
    }
    // Sample 0 was compared with itself and came out as zero, so it borrows the direction of the
    // first segment.
    _normals[0] = engine::mathf::normalized(_fullPositions[1] - _fullPositions[0]);

    // The buffers are already sized, so a listener must keep the number of samples. Positions it
    // moves do not update the directions or lengths used below.
    if (!onPreRender.empty()) onPreRender.raise();

    placeBody(n, V);
    if (closeLine)
        closeEnds(n, V);
    else
        placeCaps(n, V);
    if (colliders) buildCollider();
    m.markChanged();
}

// Places one row of V vertices per sample and joins it to the row before. The texture's second
// coordinate follows the distance travelled rather than the sample number, so unevenly spaced
// samples do not stretch it.
void AnimatedRope::placeBody(size_t n, int V) {
    engine::Mesh& m = *mesh;
    std::vector<uint32_t>& body = m.submeshes[0];
    const auto row = size_t(V);
    float total = 0;
    for (size_t i = 1; i < n; ++i)
        total += lengths_[i];
    float along = 0;
    size_t index = 0;
    for (size_t p = 0; p < n; ++p) {
        if (p > 0) along += lengths_[p];
        const float c = total != 0 ? along / total : 0.0f;
        // q is square to the segment arriving at the sample and r to the one leaving it; the last
        // sample has none leaving and uses the one before. At a right-angle bend the average is
        // about 0.71 long, so a half-width of 1 is drawn as 0.71.
        const glm::vec2 q = engine::mathf::normalized(perpendicular(_normals[p]));
        const glm::vec2 r = perpendicular(_normals[p + 1 < n ? p + 1 : p - 1]);
        const glm::vec2 e = (q + r) * 0.5f;
        for (size_t j = 0; j < row; ++j) {
            const float u = float(j) / float(V - 1);
            const size_t v = p * row + j;
            m.vertices[v] = glm::vec3(_fullPositions[p] + e * _strokeWidths[p] * (2 * u - 1), 0);
            m.colours[v] = _controlColors[p];
            m.uv[v] = {lineUVOffset.x + u * lineUVScale.x, lineUVOffset.y + c * lineUVScale.y};
            // The first row and the first column have no earlier neighbour to form a quad with.
            if (p == 0 || j == 0) continue;
            // With V = 2, the quad at p = 1, j = 1 has A = 0, B = 2, C = 3 and D = 1, giving the
            // triangles 0 2 3 and 0 3 1.
            const auto A = uint32_t((p - 1) * row + j - 1), B = uint32_t(p * row + j - 1),
                       C = uint32_t(p * row + j), D = uint32_t((p - 1) * row + j);
            for (uint32_t k : {A, B, C, A, C, D})
                body[index++] = k;
        }
    }
}

// Moves the first and last rows onto one shared row, midway between the end samples and with their
// mean direction, width and colour. Both rows remain, because their texture coordinates differ.
void AnimatedRope::closeEnds(size_t n, int V) {
    engine::Mesh& m = *mesh;
    const auto row = size_t(V);
    const glm::vec2 seam = (_fullPositions[0] + _fullPositions[n - 1]) * 0.5f;
    const glm::vec2 across = perpendicular(engine::mathf::normalized((_normals[0] + _normals[n - 1]) * 0.5f));
    const float halfWidth = (_strokeWidths[0] + _strokeWidths[n - 1]) * 0.5f;
    for (size_t j = 0; j < row; ++j) {
        const float u = float(j) / float(V - 1);
        const glm::vec3 v(seam + across * halfWidth * (2 * u - 1), 0);
        const size_t first = j, last = (n - 1) * row + j;
        m.vertices[first] = m.vertices[last] = v;
        m.colours[first] = m.colours[last] = halfway(m.colours[first], m.colours[last]);
    }
}

void AnimatedRope::placeCaps(size_t n, int V) {
    engine::Mesh& m = *mesh;
    const auto row = size_t(V);
    const glm::vec2 lastSample = _fullPositions[n - 1];
    const glm::vec2 lastAcross = perpendicular(_normals[n - 1]);
    for (size_t j = 0; j < row; ++j) {
        const float u = float(j) / float(V - 1);
        // placeBody mixed the previous direction into this row; it is set square to the last
        // segment so that it lines up with the tail cap.
        m.vertices[(n - 1) * row + j] =
            glm::vec3(lastSample + lastAcross * _strokeWidths[n - 1] * (2 * u - 1), 0);
    }
    const size_t bodyEnd = row * n;
    const glm::vec2 capUv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    size_t submesh = 1;
    if (head) {
        // The tail's vertices come first in the buffer although the head's submesh comes first, so
        // the head's start depends on whether there is a tail.
        const auto h = uint32_t(bodyEnd + (tail ? capVertices : 0));
        const glm::vec2 d = _normals[0], p = perpendicular(d), first = _fullPositions[0];
        const float w = _strokeWidths[0];
        m.vertices[h] = m.vertices[0];
        m.vertices[h + 1] = m.vertices[1];
        // The outer edge lies headLength behind the first sample. For a rope leaving (0, 0) along
        // +x with half-width 0.5, headSize 2 and headLength 1, the outer corners are (-1, -1) and
        // (-1, 1).
        m.vertices[h + 2] = glm::vec3(first - d * headLength + p * headSize * w, 0);
        m.vertices[h + 3] = glm::vec3(first - d * headLength - p * headSize * w, 0);
        m.colours[h] = m.colours[h + 2] = m.colours[1];
        m.colours[h + 1] = m.colours[h + 3] = m.colours[0];
        for (uint32_t k = 0; k < 4; ++k)
            m.uv[h + k] = capUv[k];
        m.submeshes[submesh++] = {h, h + 1, h + 2, h, h + 2, h + 3};
    }
    if (tail) {
        const auto t = uint32_t(bodyEnd);
        const glm::vec2 d = _normals[n - 1], p = perpendicular(d);
        const float w = _strokeWidths[n - 1];
        m.vertices[t] = m.vertices[bodyEnd - 2];
        m.vertices[t + 1] = m.vertices[bodyEnd - 1];
        m.vertices[t + 2] = glm::vec3(lastSample + d * tailLength + p * tailSize * w, 0);
        m.vertices[t + 3] = glm::vec3(lastSample + d * tailLength - p * tailSize * w, 0);
        m.colours[t] = m.colours[t + 2] = m.colours[bodyEnd - 2];
        m.colours[t + 1] = m.colours[t + 3] = m.colours[bodyEnd - 1];
        for (uint32_t k = 0; k < 4; ++k)
            m.uv[t + k] = capUv[k];
        // The tail extends the opposite way from the head, so its corners are listed in reverse to
        // keep the same winding.
        m.submeshes[submesh] = {t, t + 2, t + 1, t, t + 3, t + 2};
    }
}

// Outlines the ribbon from a thinned set of samples, down one side and back along the other, so
// the path forms one loop. With 3 kept samples, points 0, 1, 2 run along the right and 3, 4, 5
// return along the left.
void AnimatedRope::buildCollider() {
    RopeCurve::Simplify(_fullPositions, colliderPrecision, kept_);
    const size_t K = kept_.size();
    colliderPoints.resize(2 * K);
    for (size_t i = 0; i < K; ++i) {
        const size_t k = kept_[i];
        const glm::vec2 side = perpendicular(_normals[k]) * _strokeWidths[k] * colliderSize;
        colliderPoints[i] = _fullPositions[k] + side;
        colliderPoints[2 * K - 1 - i] = _fullPositions[k] - side;
    }
    polygonCollider->setPath(0, colliderPoints);
}

} // namespace zubo
