#pragma once
// Things that draw. Renderers are sorted by sorting order, then by depth (far first), and culled against each
// camera. Sprites show a Picture; mesh renderers show a Mesh from a MeshFilter.

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include <span>
#include <vector>

namespace engine {

class Camera;

class Renderer : public Component {
public:
    int sortingOrder = 0;
    /// Multiplied into what is drawn.
    glm::vec4 colour{1, 1, 1, 1};
    /// Shared material, or none for the default.
    std::shared_ptr<Material> sharedMaterial;
    /// This renderer's own material, copied from the shared one at first use.
    Material& material();

    /// World bounds of what it draws, for culling.
    virtual bool worldBounds(glm::vec3& min, glm::vec3& max) const = 0;
    /// Called before each camera draws it; may replace its mesh (flip-books), and fires without a mesh too.
    Event<Camera*> onWillRender;
    bool visible() const { return visibleLastFrame_; }

    void enable() override;
    void disable() override;

    struct DrawSink;
    virtual void draw(DrawSink& sink) const = 0;
    /// A mesh in this object's space that `draw` shows wholly opaque, so that its solid outline hides what
    /// was drawn before it; null when there is none.
    virtual const Mesh* solidMesh() const { return nullptr; }

    /// Enabled renderers on active objects.
    static const std::vector<Renderer*>& all();

protected:
    /// What it draws with: its own material, else the shared one, else null for the default.
    const Material* drawMaterial() const { return ownMaterial_ ? ownMaterial_.get() : sharedMaterial.get(); }

private:
    friend class Graphics;
    bool visibleLastFrame_ = false;
    std::shared_ptr<Material> ownMaterial_;
    /// Breaks ties in sorting, so equal renderers keep the order in which they first appeared.
    uint64_t serial_ = 0;
};

/// Where a renderer draws for one camera. Geometry streamed through `triangles` is batched with its
/// neighbours in drawing order while they share texture and material. Colours are straight alpha (the
/// shaders premultiply) and textures premultiplied. No texture means white.
struct Renderer::DrawSink {
    virtual ~DrawSink() = default;
    virtual const Camera& camera() const = 0;
    /// Target pixels per world unit at a world point: the size at which pictures are rasterised.
    virtual float pixelsPerUnit(glm::vec3 world) const = 0;
    /// Triangles in `model`'s space; each colour is multiplied by `tint` (empty colours are white).
    virtual void triangles(const glm::mat4& model, std::span<const glm::vec3> positions,
                           std::span<const Colour8> colours, std::span<const glm::vec2> uvs,
                           std::span<const uint32_t> indices, const Texture* texture,
                           const Material* material, glm::vec4 tint) = 0;
    /// One sub-mesh from the mesh's own buffers (uploaded when its version moved).
    virtual void mesh(const Mesh& mesh, size_t submesh, const glm::mat4& model, const Material* material,
                      glm::vec4 tint) = 0;
    /// A quad over `rect` (x0, y0, x1, y1 in `model`'s space) showing `uv` (u0, v0, u1, v1).
    void quad(const glm::mat4& model, glm::vec4 rect, glm::vec4 uv, const Texture* texture,
              const Material* material, glm::vec4 tint);
};

class SpriteRenderer : public Renderer {
public:
    Ref<Picture> picture;
    bool flipX = false, flipY = false;
    /// Size in world units instead of the picture's own (0 keeps the picture's).
    glm::vec2 size{0, 0};
    bool worldBounds(glm::vec3& min, glm::vec3& max) const override;
    void draw(DrawSink& sink) const override;
};

class MeshFilter : public Component {
public:
    /// The authored mesh, shared with other filters.
    std::shared_ptr<Mesh> sharedMesh;
    /// This filter's own mesh, copied from the shared one at first use.
    Mesh& mesh();
    /// What is drawn: the own mesh once there is one, else the shared one; null for none.
    const Mesh* drawnMesh() const { return own_ ? own_.get() : sharedMesh.get(); }

private:
    std::shared_ptr<Mesh> own_;
};

class MeshRenderer : public Renderer {
public:
    /// One per sub-mesh; where absent or null, the sub-mesh uses the renderer's material.
    std::vector<std::shared_ptr<Material>> materials;
    bool worldBounds(glm::vec3& min, glm::vec3& max) const override;
    void draw(DrawSink& sink) const override;
    const Mesh* solidMesh() const override;
};

} // namespace engine
