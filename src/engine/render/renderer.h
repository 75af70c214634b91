#pragma once
// Things that draw. Renderers are sorted by sorting order, then by depth (far first), and culled against each
// camera. Sprites show a Picture; mesh renderers show a Mesh from a MeshFilter.

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

#include <glm/vec4.hpp>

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

private:
    friend class Graphics;
    bool visibleLastFrame_ = false;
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
};

class MeshRenderer : public Renderer {
public:
    bool worldBounds(glm::vec3& min, glm::vec3& max) const override;
    void draw(DrawSink& sink) const override;
};

} // namespace engine
