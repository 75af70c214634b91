/*
 * Projects a placed, rotated and scaled rectangle onto a mesh as texture coordinates, just before
 * the renderer draws. The work happens on a private clone, so the source mesh keeps its own
 * coordinates. The clone is remade when `sharedMesh` changes, while the coordinates are recomputed
 * before each render, so changes to the rectangle or the object show at once.
 */
#include "level/decoration/uv_mapper_2d.h"

#include "engine/base/mathf.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

#include <cmath>

namespace zubo {

ENGINE_TYPE(UVMapper2D, engine::Component) {
    type.field("sharedMesh", &UVMapper2D::sharedMesh);
    type.field("worldSpace", &UVMapper2D::worldSpace);
    type.field("vrTransform", &UVMapper2D::vrTransform);
}

void UVMapper2D::wake() {
    meshFilter = component<engine::MeshFilter>();
}

void UVMapper2D::enable() {
    if (auto* renderer = component<engine::Renderer>())
        renderListener_ = renderer->onWillRender.add(*this, [this](engine::Camera*) { beforeRender(); });
}

void UVMapper2D::disable() {
    if (auto* renderer = component<engine::Renderer>()) renderer->onWillRender.remove(renderListener_);
    renderListener_ = 0;
}

void UVMapper2D::beforeRender() {
    if (!meshFilter) meshFilter = component<engine::MeshFilter>();
    // Without a source the filter is emptied as well. Forgetting `lastSharedMesh` makes a mesh
    // that is assigned again later get a fresh clone.
    if (!sharedMesh) {
        meshFilter->sharedMesh = nullptr;
        uv.clear();
        vertices.clear();
        lastSharedMesh = nullptr;
        return;
    }
    // Only a different mesh triggers a new clone; vertices edited in place on the same source are
    // not picked up.
    if (sharedMesh != lastSharedMesh) {
        localMesh = CloneMesh(sharedMesh.get());
        uv.assign(localMesh->vertices.size(), glm::vec2(0));
        vertices = localMesh->vertices;
        lastSharedMesh = sharedMesh;
    }
    UpdateUV(localMesh.get());
    meshFilter->sharedMesh = localMesh;
}

std::shared_ptr<engine::Mesh> UVMapper2D::CloneMesh(const engine::Mesh* mesh) {
    if (!mesh) return nullptr;
    auto clone = std::make_shared<engine::Mesh>();
    clone->copyFrom(*mesh);
    return clone;
}

engine::Mesh* UVMapper2D::UpdateUV(engine::Mesh* mesh) {
    tempTransform = vrTransform;
    // The vertices are in local space, so a rectangle given in world space is first brought there.
    // The texture then stays fixed in the world while the object moves through it.
    if (worldSpace) tempTransform = DecomposeMatrix(transform().worldToLocal() * vrTransform.matrix());
    const glm::vec2 centre = tempTransform.position;
    const glm::vec2 scale = tempTransform.scale;
    // Negated to undo the rectangle's own rotation, which lines the offsets up with its axes.
    const float radians = -tempTransform.rotation * engine::mathf::deg2rad;
    const float c = std::cos(radians), s = std::sin(radians);
    uv.resize(mesh->vertices.size());
    for (size_t i = 0; i < mesh->vertices.size(); ++i) {
        // Taken from vertex to centre, so the coordinates fall as the position rises: with the
        // centre at 0, a scale of 2 and no rotation, vertex (1, 1) gets (0, 0) and vertex (-1, -1)
        // gets (1, 1).
        glm::vec2 d = centre - glm::vec2(mesh->vertices[i]);
        glm::vec2 w(d.x * c - d.y * s, d.x * s + d.y * c);
        // An axis of zero scale cannot be divided by; its coordinate becomes the middle of the
        // texture.
        uv[i] = {scale.x != 0 ? w.x / scale.x + 0.5f : 0.5f, scale.y != 0 ? w.y / scale.y + 0.5f : 0.5f};
    }
    mesh->uv = uv;
    mesh->markChanged();
    return mesh;
}

// Reduces a matrix to position, z rotation and scale in the plane; glm stores columns first, so
// `m[3]` is the translation.
Transform2D UVMapper2D::DecomposeMatrix(const glm::mat4& m) {
    Transform2D out;
    out.position = {m[3][0], m[3][1]};
    // The rotation that looks along the third column with the second as up.
    glm::vec3 forward = engine::mathf::normalized(glm::vec3(m[2]));
    glm::vec3 up = glm::vec3(m[1]);
    glm::vec3 right = engine::mathf::normalized(glm::cross(up, forward));
    glm::vec3 trueUp = glm::cross(forward, right);
    // The cross product vanishes when the second and third columns are parallel or one is zero;
    // the rotation then keeps its initial value.
    if (glm::length(right) > 0)
        out.rotation = engine::mathf::eulerAngles(glm::quat_cast(glm::mat3(right, trueUp, forward))).z;
    // Lengths carry no sign, so a mirrored axis comes out with a positive scale.
    out.scale = {glm::length(glm::vec2(m[0][0], m[0][1])), glm::length(glm::vec2(m[1][0], m[1][1]))};
    return out;
}

} // namespace zubo
