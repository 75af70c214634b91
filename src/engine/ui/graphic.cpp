/*
 * Builds and caches the mesh a graphic is drawn with. mesh() compares the colour, rectangle and
 * picture regions with those of the last build, and calls the virtual populateMesh only when one
 * differs, the graphic was marked dirty or meshStale() says so.
 */
#include "engine/ui/graphic.h"

#include "engine/base/mathf.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_internal.h"

#include <cmath>

namespace engine {

ENGINE_TYPE(Graphic, engine::Component) {
    type.field("colour", &Graphic::colour);
    type.field("raycastTarget", &Graphic::raycastTarget);
    type.operation("markDirty", &Graphic::markDirty);
}

ENGINE_TYPE(RectMask, engine::Component) {}

void UiMesh::clear() {
    positions.clear();
    colours.clear();
    uv.clear();
    indices.clear();
}

void UiMesh::addQuad(Rect r, Colour8 c, glm::vec4 uvRect) {
    // Taken before the corners are added, so quads can follow one another in a mesh: the second
    // one's indices are 4, 5, 6, 4, 6, 7.
    auto first = uint32_t(positions.size());
    positions.insert(positions.end(), {{r.x, r.y, 0},
                                       {r.x, r.y + r.height, 0},
                                       {r.x + r.width, r.y + r.height, 0},
                                       {r.x + r.width, r.y, 0}});
    colours.insert(colours.end(), 4, c);
    uv.insert(uv.end(),
              {{uvRect.x, uvRect.y}, {uvRect.x, uvRect.w}, {uvRect.z, uvRect.w}, {uvRect.z, uvRect.y}});
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

Colour8 toColour8(glm::vec4 c) {
    // Clamping first keeps 1.5 at 255 instead of wrapping round in the byte; 0.5 rounds to 128.
    auto byte = [](float v) { return uint8_t(std::lround(mathf::clamp01(v) * 255)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

RectTransform& Graphic::rectTransform() const {
    if (auto* r = component<RectTransform>()) return *r;
    throw MissingReference(describe() + " has no RectTransform");
}

void Graphic::populateMesh(UiMesh& mesh) const {
    // The mesh passed in is reused between builds, so without this the old quads would pile up.
    mesh.clear();
    mesh.addQuad(rectTransform().rect(), toColour8(colour));
}

bool Graphic::raycastHit(glm::vec2) const {
    return true;
}

const UiMesh& Graphic::mesh() {
    Rect r = rectTransform().rect();
    const uint64_t regions = pictureRegionsGeneration();
    // The tint is not compared: it is applied when drawing, so changing it needs no rebuild.
    if (dirty_ || colour != builtColour_ || !(r == builtRect_) || regions != builtRegions_ || meshStale()) {
        populateMesh(mesh_);
        dirty_ = false;
        builtColour_ = colour;
        builtRect_ = r;
        builtRegions_ = regions;
    }
    return mesh_;
}

void Graphic::wake() {
    if (!component<RectTransform>()) object().add<RectTransform>();
}

void Graphic::enable() {
    markDirty();
}

void Graphic::disable() {
    markDirty();
}

RectTransform& RectMask::rectTransform() const {
    if (auto* r = component<RectTransform>()) return *r;
    throw MissingReference(describe() + " has no RectTransform");
}

void RectMask::wake() {
    // Without it rectTransform() would throw.
    if (!component<RectTransform>()) object().add<RectTransform>();
}

} // namespace engine
