#pragma once
// Projects a texture onto a mesh: before each camera draws the object, a working copy of the mesh gets
// texture coordinates from a projection rectangle (one repeat per scale unit, centred on its position),
// given in the object's space or, with `worldSpace`, in the world. The copy is made once per source mesh.
//
// The projection measures from each vertex to the rectangle's centre (centre minus vertex), so the texture
// shows turned by half a turn.

#include "core/maths/transform_2d.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/scene/component.h"

#include <memory>
#include <vector>

namespace zubo {

class UVMapper2D : public engine::Component {
public:
    std::shared_ptr<engine::Mesh> sharedMesh;
    bool worldSpace = false;
    Transform2D vrTransform;

    std::shared_ptr<engine::Mesh> lastSharedMesh;
    Transform2D tempTransform;
    std::shared_ptr<engine::Mesh> localMesh;
    engine::Ref<engine::MeshFilter> meshFilter;
    std::vector<glm::vec2> uv;
    std::vector<glm::vec3> vertices;

    /// A copy of the mesh's data that leaves the source untouched; null for none.
    static std::shared_ptr<engine::Mesh> CloneMesh(const engine::Mesh* mesh);
    /// Rewrites the mesh's first texture coordinates from the projection; returns the same mesh.
    engine::Mesh* UpdateUV(engine::Mesh* mesh);
    /// Position, z angle and the x and y scales of a 2D placement matrix.
    static Transform2D DecomposeMatrix(const glm::mat4& m);

    void wake() override;
    void enable() override;
    void disable() override;

private:
    void beforeRender();
    engine::ListenerId renderListener_ = 0;
};

} // namespace zubo
