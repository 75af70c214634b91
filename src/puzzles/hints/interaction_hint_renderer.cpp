/*
 * Keeps a quad mesh in step with a stored colour and size. The setters store a new value even
 * before `Init` has found the mesh filter, and `Init` then builds the quad from what is stored. A
 * colour change edits the mesh in place, while a size change replaces it.
 */
#include "puzzles/hints/interaction_hint_renderer.h"

#include "core/maths/geometry_utils.h"
#include "core/maths/primitive_utils.h"

#include <glm/geometric.hpp>

namespace zubo {

ENGINE_TYPE(InteractionHintRenderer, engine::Component) {
    type.property("color", &InteractionHintRenderer::color, &InteractionHintRenderer::setColor);
    type.property("size", &InteractionHintRenderer::size, &InteractionHintRenderer::setSize);
    type.operation("Move", &InteractionHintRenderer::Move);
    type.operation("Init", &InteractionHintRenderer::Init);
}

void InteractionHintRenderer::setColor(glm::vec4 colour) {
    if (colour == _color) return;
    _color = colour;
    if (!mf || !mf->sharedMesh) return;
    GeometryUtils::ChangeMeshColor(*mf->sharedMesh, _color);
}

void InteractionHintRenderer::setSize(glm::vec2 size) {
    glm::vec2 d = size - _size;
    // This is a squared length, so changes shorter than 0.00001 are ignored. They are not stored
    // either, so small steps add up until they count.
    if (glm::dot(d, d) < 1e-10f) return;
    _size = size;
    buildQuad();
}

void InteractionHintRenderer::Move(float x, float y) {
    engine::Transform& t = transform();
    t.setPosition({x, y, t.position().z});
}

void InteractionHintRenderer::Init() {
    mf = component<engine::MeshFilter>();
    mr = component<engine::MeshRenderer>();
    // The object must carry a mesh renderer, whereas a missing mesh filter only means that no quad
    // is built.
    mr->sortingOrder = SORTING_ORDER;
    buildQuad();
}

void InteractionHintRenderer::buildQuad() {
    if (!mf) return;
    mf->sharedMesh = PrimitiveUtils::Quad(_size.x, _size.y, 1, 1, glm::vec3(0), _color);
}

} // namespace zubo
