/*
 * Builds the sprite's mesh as a fan around one centre vertex, with two rim vertices of its own for
 * each segment. `populateMesh` chooses between that fan and the base graphic's mesh, depending on
 * whether there is a sprite. The setters mark the graphic dirty after a real change, so assigning
 * the same value again costs no rebuild.
 */
#include "menus/widgets/circle_image.h"

#include "menus/widgets/set_property_utility.h"

#include <cmath>

namespace zubo {

ENGINE_TYPE(CircleImage, zubo::SpriteGraphic) {
    type.field("m_PreserveAspect", &CircleImage::m_PreserveAspect);
    type.field("m_Segments", &CircleImage::m_Segments);
    type.field("m_radius", &CircleImage::m_radius);
    type.operation("setPreserveAspect", &CircleImage::setPreserveAspect);
    type.operation("setSegments", &CircleImage::setSegments);
    type.operation("setRadius", &CircleImage::setRadius);
}

void CircleImage::setPreserveAspect(bool value) {
    if (SetPropertyUtility::SetStruct(m_PreserveAspect, value)) markDirty();
}

void CircleImage::setSegments(int value) {
    if (SetPropertyUtility::SetStruct(m_Segments, value)) markDirty();
}

void CircleImage::setRadius(float value) {
    if (SetPropertyUtility::SetStruct(m_radius, value)) markDirty();
}

void CircleImage::populateMesh(engine::UiMesh& mesh) const {
    if (!overrideSprite()) {
        Graphic::populateMesh(mesh);
        return;
    }
    GenerateSimpleSprite(mesh, m_PreserveAspect);
}

void CircleImage::GenerateSimpleSprite(engine::UiMesh& mesh, bool preserve) const {
    mesh.clear();
    engine::Colour8 c = engine::toColour8(colour);
    glm::vec4 v = GetDrawingDimensions(preserve);
    float x0 = v.x, y0 = v.y, x1 = v.z, y1 = v.w;
    glm::vec4 uv = outerUv(spriteRegion({x0, y0, x1 - x0, y1 - y0}));
    float du = uv.z - uv.x, dv = uv.w - uv.y;
    glm::vec2 centre{x0 + (x1 - x0) * 0.5f, y0 + (y1 - y0) * 0.5f};
    auto add = [&](glm::vec2 p, glm::vec2 t) {
        mesh.positions.push_back({p, 0});
        mesh.colours.push_back(c);
        mesh.uv.push_back(t);
    };
    add(centre, {uv.x + du * 0.5f, uv.y + dv * 0.5f});
    // Without segments the mesh holds the centre vertex and no triangle, so nothing is drawn.
    // Leaving here also avoids the division by `m_Segments` below.
    if (m_Segments < 1) return;
    // A 200 by 100 rectangle with `m_radius` 0.5 gives half axes of 50 and 25.
    float rx = std::abs(x1 - x0) * 0.5f * m_radius, ry = std::abs(y1 - y0) * 0.5f * m_radius;
    auto rim = [&](int step) {
        float a = float(step) / float(m_Segments) * PI2;
        float cs = std::cos(a), sn = std::sin(a);
        // The cosine and sine run from -1 to 1 and are mapped to 0..1 of the sprite's region.
        // `m_radius` has no part in this, so a smaller radius shrinks the picture instead of
        // cropping it.
        add({centre.x + rx * cs, centre.y + ry * sn},
            {uv.x + du * (cs * 0.5f + 0.5f), uv.y + dv * (sn * 0.5f + 0.5f)});
    };
    for (int k = 0; k < m_Segments; ++k) {
        rim(k);
        rim(k + 1);
        // Segment k uses vertices 1 + 2k and 2 + 2k with the centre, vertex 0. With 36 segments
        // that makes 73 vertices and 108 indices.
        mesh.indices.insert(mesh.indices.end(), {uint32_t(1 + 2 * k), uint32_t(2 + 2 * k), 0});
    }
}

} // namespace zubo
