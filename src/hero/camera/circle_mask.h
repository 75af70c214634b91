#pragma once
// The iris: a black screen with a circular hole, built as a ring between the hole's edge and a border just
// outside the view. Coordinates are the mask object's local space: the view's centre at the origin, one unit
// half the view height. The mesh is built once and rewritten in place on every change.

#include "engine/render/renderer.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

#include <glm/vec2.hpp>

#include <memory>

namespace zubo {

class CircleMask : public engine::Component {
public:
    static constexpr float PI2 = 6.2831855f;

    /// The view size; only width and height are used.
    engine::Rect rectangle;
    /// Ring segments; at least 4 are built.
    int segments = 64;
    float radius = 1;
    glm::vec2 center{0};
    engine::Ref<engine::MeshFilter> meshFilter;
    engine::Ref<engine::MeshRenderer> meshRenderer;

    /// Fetches the mesh holder and renderer, and gives the renderer opaque black unless it has a material.
    void Init();
    void UpdateMesh();

    void wake() override;

private:
    std::shared_ptr<engine::Mesh> mesh_;
};

/// Adds the mesh holder and renderer that a mask draws with, when the object lacks them.
void addMaskCompanions(engine::Object& object);
/// Fetches them into the mask's fields and gives the renderer a flat black material unless it has one.
void initMaskRenderer(engine::Object& object, engine::Ref<engine::MeshFilter>& filter,
                      engine::Ref<engine::MeshRenderer>& renderer);

} // namespace zubo
