#pragma once
// A coloured quad drawn above the scene, centred on its object, that can be moved to a point.

#include "engine/render/renderer.h"
#include "engine/scene/component.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace zubo {

class InteractionHintRenderer : public engine::Component {
public:
    /// Drawn above everything a level sorts.
    static constexpr int SORTING_ORDER = 1000;

    engine::Ref<engine::MeshFilter> mf;
    engine::Ref<engine::MeshRenderer> mr;
    glm::vec4 _color{1, 1, 1, 1};
    glm::vec2 _size{1, 1}; ///< world units

    glm::vec4 color() const { return _color; }
    /// Recolours the quad's vertices when the colour changes.
    void setColor(glm::vec4 colour);
    glm::vec2 size() const { return _size; }
    /// Builds a new quad when the size changes.
    void setSize(glm::vec2 size);
    /// Places the object at (x, y), keeping its depth.
    void Move(float x, float y);
    void Init();

    void wake() override { Init(); }

private:
    void buildQuad();
};

} // namespace zubo
