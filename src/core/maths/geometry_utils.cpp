/*
 * Edits a mesh's vertex colours and positions in place and hands back the same mesh, so calls can
 * be chained. The colour overloads narrow to bytes first and meet in the two that write
 * `mesh.colours`, one replacing whole colours and one a single channel. The position edits share
 * one loop that maps each vertex and then marks the mesh changed.
 */
#include "core/maths/geometry_utils.h"

#include "engine/base/mathf.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat4x4.hpp>

namespace zubo::GeometryUtils {
namespace {

// Halves round to the even integer: 0.5 gives 127.5 and so 128.
uint8_t toByte(float value) {
    return uint8_t(engine::mathf::roundToInt(engine::mathf::lerp(0, 255, value)));
}

/// Colours to edit, one per vertex; an empty list means white.
std::vector<engine::Colour8>& colours(engine::Mesh& mesh) {
    // Resizing keeps the entries already there and gives only the added ones the default colour,
    // so a one-channel edit finds the other three channels defined.
    if (mesh.colours.size() != mesh.vertices.size())
        mesh.colours.resize(mesh.vertices.size(), engine::Colour8{});
    return mesh.colours;
}

template <class F> engine::Mesh& eachVertex(engine::Mesh& mesh, F map) {
    for (auto& v : mesh.vertices)
        v = map(v);
    mesh.markChanged();
    return mesh;
}

} // namespace

engine::Colour8 toColour8(glm::vec4 color) {
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

engine::Mesh& ChangeMeshColor(engine::Mesh& mesh, engine::Colour8 color) {
    // `assign` replaces the whole list, so its earlier length doesn't matter.
    mesh.colours.assign(mesh.vertices.size(), color);
    mesh.markChanged();
    return mesh;
}

engine::Mesh& ChangeMeshColor(engine::Mesh& mesh, glm::vec4 color) {
    return ChangeMeshColor(mesh, toColour8(color));
}

engine::Mesh& ChangeMeshColor(engine::Mesh& mesh, ColorChannel channel, uint8_t value) {
    int index = static_cast<int>(channel);
    // Returning before `colours(mesh)` keeps a bad channel from filling the colour list or marking
    // the mesh changed.
    if (index < 0 || index > 3) return mesh;
    for (auto& c : colours(mesh)) {
        // The order must match the values of `ColorChannel`, which index this table.
        uint8_t* bytes[] = {&c.r, &c.g, &c.b, &c.a};
        *bytes[index] = value;
    }
    mesh.markChanged();
    return mesh;
}

engine::Mesh& ChangeMeshColor(engine::Mesh& mesh, ColorChannel channel, float value) {
    return ChangeMeshColor(mesh, channel, toByte(value));
}

engine::Mesh& TranslateMesh(engine::Mesh& mesh, glm::vec3 anchor) {
    return eachVertex(mesh, [&](glm::vec3 v) { return v + anchor; });
}

engine::Mesh& ScaleMesh(engine::Mesh& mesh, glm::vec3 scale) {
    return eachVertex(mesh, [&](glm::vec3 v) { return v * scale; });
}

engine::Mesh& RotateMesh(engine::Mesh& mesh, glm::vec3 euler) {
    // Built once, outside the loop, as every vertex turns by the same rotation about the mesh's
    // own origin.
    glm::quat rotation = engine::mathf::euler(euler);
    return eachVertex(mesh, [&](glm::vec3 v) { return rotation * v; });
}

engine::Mesh& TRSMesh(engine::Mesh& mesh, glm::vec3 position, glm::vec3 euler, glm::vec3 scale) {
    // The product acts from right to left: scale, rotate, translate. With scale 2, 90 degrees
    // about z and position (5, 0, 0), the vertex (1, 0, 0) goes to (2, 0, 0), (0, 2, 0) and then
    // (5, 2, 0).
    glm::mat4 m = glm::translate(glm::mat4(1), position) * glm::mat4_cast(engine::mathf::euler(euler)) *
                  glm::scale(glm::mat4(1), scale);
    return eachVertex(mesh, [&](glm::vec3 v) { return glm::vec3(m * glm::vec4(v, 1)); });
}

} // namespace zubo::GeometryUtils
