#pragma once
// A mesh built or changed at run time: positions, 8-bit colours, two sets of texture coordinates, and up to
// three sub-meshes of triangle indices. Rebuilding every frame reuses the buffers. Meshes are drawn without
// back-face culling, so winding does not matter.

#include "engine/base/asset.h"
#include "engine/base/triangulate.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

struct Colour8 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
};

class Mesh : public Asset {
public:
    Mesh();
    ~Mesh() override;
    std::vector<glm::vec3> vertices;
    std::vector<Colour8> colours; ///< empty means white
    std::vector<glm::vec2> uv, uv2;
    std::vector<glm::vec3> normals; ///< copied, not drawn
    /// Triangle lists, one per sub-mesh.
    std::vector<std::vector<uint32_t>> submeshes{{}};

    std::vector<uint32_t>& triangles() { return submeshes[0]; }
    void clear();
    /// Takes the other mesh's data (not its GPU buffers) and marks this one changed.
    void copyFrom(const Mesh& other);
    /// Marks the data changed; the renderer uploads it before drawing.
    void markChanged() { ++version_; }
    uint64_t version() const { return version_; }
    /// Paths in the mesh's z = 0 plane that its first sub-mesh fills wholly in opaque colours (even-odd):
    /// what is drawn behind them cannot show. Any later change to the mesh forgets them.
    void setSolidOutline(std::vector<std::vector<glm::vec2>> paths);
    /// The solid outline while the mesh is as it was when it was given; null otherwise.
    const std::vector<std::vector<glm::vec2>>* solidOutline() const;
    /// Bounds of the vertices (recomputed by `markChanged`).
    glm::vec3 boundsMin() const;
    glm::vec3 boundsMax() const;

    /// A unit quad centred on the origin.
    static std::shared_ptr<Mesh> quad();
    /// Fills this mesh from a polygon outline (concave, several paths with holes), triangulated; uv spans
    /// the outline's bounds 0..1. False, leaving the mesh empty, for a degenerate polygon.
    bool fillPolygon(const std::vector<std::vector<glm::vec2>>& paths, Colour8 colour = {});

    struct Impl;
    Impl* impl() const { return impl_.get(); }

private:
    uint64_t version_ = 1;
    std::vector<std::vector<glm::vec2>> solidOutline_;
    uint64_t solidVersion_ = 0; ///< the version the solid outline belongs to
    std::unique_ptr<Impl> impl_;
};

/// Splits a polygon (concave, with holes, even-odd) into triangles; indices into the concatenated paths.
/// Empty for a degenerate polygon. Where paths cross, new points are needed: they are appended to `added`
/// (indices past the paths' points), or without it the crossing falls on the nearest given point. Needs no
/// GL context.

} // namespace engine
