/*
 * Builds the cover as a closed band of quads between two rings of vertices: an inner one on the
 * edge of the hole and an outer one on the edge of the rectangle. The vertices alternate, inner at
 * even and outer at odd indices, and the index code depends on that order. `populateMesh` uses the
 * band when there is a sprite and otherwise falls back to the base graphic. The setters mark the
 * graphic dirty when their value differs, so an animated progress rebuilds the mesh as it changes.
 */
#include "menus/widgets/circle_mask_ui.h"

#include "engine/base/mathf.h"
#include "engine/scene/object.h"
#include "menus/widgets/set_property_utility.h"

#include <cmath>

namespace zubo {

ENGINE_TYPE(CircleMaskUI, zubo::SpriteGraphic) {
    type.field("m_targetTransform", &CircleMaskUI::m_targetTransform);
    type.field("m_Segments", &CircleMaskUI::m_Segments);
    type.field("m_progress", &CircleMaskUI::m_progress);
    type.operation("setProgress", &CircleMaskUI::setProgress);
    type.operation("setSegments", &CircleMaskUI::setSegments);
}

void CircleMaskUI::setTargetTransform(engine::Object* value) {
    if (SetPropertyUtility::SetClass(m_targetTransform, value)) markDirty();
}

void CircleMaskUI::setSegments(int value) {
    if (SetPropertyUtility::SetStruct(m_Segments, value)) markDirty();
}

void CircleMaskUI::setProgress(float value) {
    if (SetPropertyUtility::SetStruct(m_progress, value)) markDirty();
}

void CircleMaskUI::populateMesh(engine::UiMesh& mesh) const {
    if (!overrideSprite()) {
        Graphic::populateMesh(mesh);
        return;
    }
    GenerateSimpleSprite(mesh, false);
}

void CircleMaskUI::GenerateSimpleSprite(engine::UiMesh& mesh, bool preserveAspect) const {
    mesh.clear();
    engine::Colour8 c = engine::toColour8(colour);
    glm::vec4 v = GetDrawingDimensions(preserveAspect);
    engine::Rect r{v.x, v.y, v.z - v.x, v.w - v.y};
    // The band samples one texel of the sprite: its centre, which an opaque sprite has opaque.
    glm::vec4 uv = outerUv(spriteRegion(r));
    glm::vec2 texel{(uv.x + uv.z) / 2, (uv.y + uv.w) / 2};

    float diagonal = std::sqrt(r.width * r.width + r.height * r.height);
    // A 300 by 400 rectangle has a diagonal of 500, so progress 0.5 gives a radius of 125 and
    // progress 1 gives 250, the distance from the centre to a corner.
    float radius = diagonal * engine::mathf::clamp01(m_progress) * 0.5f;
    glm::vec2 target{0};
    if (engine::Object* t = m_targetTransform.get())
        target = glm::vec2(transform().inverseTransformPoint(t->transform().position()));
    glm::vec2 centre{r.x + 0.5f * r.width, r.y + 0.5f * r.height};
    // Pulls a point back to the nearest place in the rectangle. The band therefore stays inside it
    // even when the hole is larger or its target lies beyond the edge.
    auto clampToRect = [&](glm::vec2 p) {
        return glm::vec3(engine::mathf::clamp(p.x, r.x, r.x + r.width),
                         engine::mathf::clamp(p.y, r.y, r.y + r.height), 0);
    };
    auto add = [&](glm::vec2 p) {
        mesh.positions.push_back(clampToRect(p));
        mesh.colours.push_back(c);
        mesh.uv.push_back(texel);
    };
    for (int k = 0; k < m_Segments; ++k) {
        float a = float(k) / float(m_Segments) * PI2;
        glm::vec2 dir{std::cos(a), std::sin(a)};
        add(target + centre + radius * dir);
        // The full diagonal is twice the distance to a corner, so this point falls outside the
        // rectangle in any direction and clamping puts it on the edge. It starts from the plain
        // centre, so a moving target shifts the inner ring alone.
        add(centre + diagonal * dir);
    }
    // Without segments there are no vertices to index, and `last` below would come from a negative
    // number.
    if (m_Segments < 1) return;
    for (int k = 0; k + 2 <= m_Segments; ++k) {
        auto i = uint32_t(2 * k);
        // Two triangles fill the quad between spoke k, with vertices i and i + 1, and the next
        // spoke, with i + 2 and i + 3. They share the edge from i to i + 3.
        mesh.indices.insert(mesh.indices.end(), {i, i + 3, i + 1, i, i + 3, i + 2});
    }
    auto last = uint32_t(2 * m_Segments - 2);
    // Closes the band by joining the last spoke to the first: with 36 segments, vertices 70 and 71
    // meet 0 and 1.
    mesh.indices.insert(mesh.indices.end(), {0, 1, last, last, 1, last + 1});
}

} // namespace zubo
