#pragma once
// One outline gives a piece of scenery its picture: ground, hills, water beds and the sky are drawn as
// vertex-coloured meshes (cheap on the software rasteriser) from the same points as their colliders. The
// fill fades from `topColour` to `bottomColour` over the outline's height; edges that face up within
// `edgeMaxSlope` get a band of `edgeColour` (grass, sand), lighter toward its outer rim.

#include "engine/render/renderer.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <vector>

namespace engine {

class OutlineMesh : public Component {
public:
    /// The outline, in local units; when empty, the paths of a PolygonCollider on the same object.
    std::vector<std::vector<glm::vec2>> paths;
    glm::vec4 topColour{0.48f, 0.32f, 0.21f, 1};
    glm::vec4 bottomColour{0.33f, 0.21f, 0.14f, 1};
    /// Width of the band along upward edges, in world units; 0 for none.
    float edgeWidth = 0;
    glm::vec4 edgeColour{0.24f, 0.5f, 0.26f, 1};
    glm::vec4 edgeLightColour{0.42f, 0.71f, 0.35f, 1};
    /// Edges steeper than this (degrees from level) get no band.
    float edgeMaxSlope = 55;
    /// How far the band rises above the outline, as a fraction of its width (a soft lip over the edge).
    float edgeLip = 0.3f;

    /// Builds the mesh again from the outline (after the points changed).
    void Rebuild();

    void wake() override;

private:
    /// False when the outline cannot be filled.
    bool addFill(Mesh& mesh, const std::vector<std::vector<glm::vec2>>& outline) const;
    void addEdges(Mesh& mesh, const std::vector<std::vector<glm::vec2>>& outline) const;
};

} // namespace engine
