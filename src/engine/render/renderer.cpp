/*
 * Keeps the list of enabled renderers and turns each kind into draw calls on a `DrawSink`. Sprites
 * become one textured quad sized from their picture, and mesh renderers pass on each sub-mesh of
 * the filter on the same object. Bounds and drawing both start from the same picture or mesh, and
 * both give up when it is missing or empty. Materials and meshes are shared until someone asks for
 * one to change, at which point the component makes its own copy.
 */
#include "engine/render/renderer.h"

#include "engine/base/global.h"
#include "engine/render/shader_impl.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

// Plain pointers that own nothing: a renderer must be disabled before it is destroyed, or the list
// would keep a dangling entry.
Global<std::vector<Renderer*>> enabledRenderers;
// Counted up before use, so the first serial is 1 and 0 can mean that none has been given.
Global<uint64_t> nextSerial{uint64_t(0)};

// Copies field by field. A property added to `Material` has to be added here as well, or a
// renderer's own copy would lose it.
void copyMaterial(const Material& from, Material& to) {
    to.shader = from.shader;
    to.blend = from.blend;
    to.floats = from.floats;
    to.vectors = from.vectors;
    to.textures = from.textures;
}

/// World bounds of a local box under a transform: the box around its eight corners.
void boxBounds(const glm::mat4& m, glm::vec3 lo, glm::vec3 hi, glm::vec3& min, glm::vec3& max) {
    min = glm::vec3(std::numeric_limits<float>::max());
    max = -min;
    for (int i = 0; i < 8; ++i) {
        // The three bits of i choose low or high on each axis. As all combinations are visited,
        // `lo` and `hi` may be swapped on an axis, which is what a flipped sprite passes in.
        glm::vec3 corner(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z);
        glm::vec3 w = glm::vec3(m * glm::vec4(corner, 1));
        min = glm::min(min, w);
        max = glm::max(max, w);
    }
}

struct SpriteQuad {
    glm::vec4 rect; ///< local x0, y0, x1, y1
    glm::vec2 size; ///< world units at scale 1
};

// A size of 0 on an axis falls back to the picture's own. With a pivot of 0.5, a size of 2 and
// bounds of 0.25 to 1, x runs from -0.5 to 1; flipped it runs from 0.5 to -1.
SpriteQuad spriteQuad(const Picture& p, glm::vec2 size, glm::vec4 bounds, bool flipX, bool flipY) {
    glm::vec2 s(size.x != 0 ? size.x : p.size.x, size.y != 0 ? size.y : p.size.y);
    glm::vec4 r((bounds.x - p.pivot.x) * s.x, (bounds.y - p.pivot.y) * s.y, (bounds.z - p.pivot.x) * s.x,
                (bounds.w - p.pivot.y) * s.y);
    // Mirroring about the pivot: the corners change sides and keep their texture coordinates.
    if (flipX) r.x = -r.x, r.z = -r.z;
    if (flipY) r.y = -r.y, r.w = -r.w;
    return {r, s};
}

} // namespace

void Renderer::DrawSink::quad(const glm::mat4& model, glm::vec4 rect, glm::vec4 uv, const Texture* texture,
                              const Material* material, glm::vec4 tint) {
    const glm::vec3 positions[] = {
        {rect.x, rect.y, 0}, {rect.x, rect.w, 0}, {rect.z, rect.w, 0}, {rect.z, rect.y, 0}};
    // Listed in the same corner order as the positions; the two must change together.
    const glm::vec2 uvs[] = {{uv.x, uv.y}, {uv.x, uv.w}, {uv.z, uv.w}, {uv.z, uv.y}};
    const uint32_t indices[] = {0, 1, 2, 0, 2, 3};
    triangles(model, positions, {}, uvs, indices, texture, material, tint);
}

// The copy is made on the first call and kept, so later edits to the shared material do not reach
// this renderer.
Material& Renderer::material() {
    if (!ownMaterial_) {
        ownMaterial_ = std::make_shared<Material>();
        if (sharedMaterial) copyMaterial(*sharedMaterial, *ownMaterial_);
    }
    return *ownMaterial_;
}

const std::vector<Renderer*>& Renderer::all() {
    return enabledRenderers.get();
}

// The serial survives disabling and enabling again, while the place in the list moves to the end.
// An earlier entry is not looked for, so calls must alternate with `disable`.
void Renderer::enable() {
    if (serial_ == 0) serial_ = ++nextSerial.get();
    enabledRenderers->push_back(this);
}

void Renderer::disable() {
    std::erase(enabledRenderers.get(), this);
    visibleLastFrame_ = false;
}

bool SpriteRenderer::worldBounds(glm::vec3& min, glm::vec3& max) const {
    const Picture* p = picture.get();
    if (!p || p->empty()) return false;
    // Uses the measured bounds instead of asking for a region, so bounds can be had without a
    // rasterisation at drawing size.
    SpriteQuad q = spriteQuad(*p, size, p->opaqueBounds(), flipX, flipY);
    boxBounds(transform().localToWorld(), glm::vec3(q.rect.x, q.rect.y, 0), glm::vec3(q.rect.z, q.rect.w, 0),
              min, max);
    return true;
}

void SpriteRenderer::draw(DrawSink& sink) const {
    const Picture* p = picture.get();
    if (!p || p->empty()) return;
    glm::vec2 s(size.x != 0 ? size.x : p->size.x, size.y != 0 ? size.y : p->size.y);
    // A mirrored object has a negative scale, but its size in pixels must be positive to choose a
    // bucket.
    glm::vec3 scale = glm::abs(transform().lossyScale());
    // World size times scale times pixels per unit: 2 units at scale 1.5 and 100 pixels per unit
    // ask for 300 pixels.
    glm::vec2 onScreen = s * glm::vec2(scale) * sink.pixelsPerUnit(transform().position());
    Picture::Region region = p->region(onScreen);
    if (!region.texture) return;
    // Takes the region's bounds, not the picture's, because `region.uv` covers exactly that
    // rectangle.
    SpriteQuad q = spriteQuad(*p, size, region.bounds, flipX, flipY);
    sink.quad(transform().localToWorld(), q.rect, region.uv, region.texture, drawMaterial(), colour);
}

// Works like `Renderer::material`: the shared mesh is copied once, and changes then stay with this
// filter.
Mesh& MeshFilter::mesh() {
    if (!own_) {
        own_ = std::make_shared<Mesh>();
        if (sharedMesh) own_->copyFrom(*sharedMesh);
    }
    return *own_;
}

bool MeshRenderer::worldBounds(glm::vec3& min, glm::vec3& max) const {
    auto* filter = component<MeshFilter>();
    const Mesh* m = filter ? filter->drawnMesh() : nullptr;
    if (!m || m->vertices.empty()) return false;
    boxBounds(transform().localToWorld(), m->boundsMin(), m->boundsMax(), min, max);
    return true;
}

void MeshRenderer::draw(DrawSink& sink) const {
    auto* filter = component<MeshFilter>();
    const Mesh* m = filter ? filter->drawnMesh() : nullptr;
    if (!m || m->vertices.empty()) return;
    for (size_t i = 0; i < m->submeshes.size(); ++i) {
        // A missing or null entry falls back to the renderer's own choice, so a short `materials`
        // list still draws all sub-meshes.
        const Material* mat = i < materials.size() && materials[i] ? materials[i].get() : drawMaterial();
        sink.mesh(*m, i, transform().localToWorld(), mat, colour);
    }
}

// Returns the mesh if its solid outline really hides what lies behind it, else null. The outline
// is gone once the mesh has changed, and a renderer colour with alpha below 1 would let the
// background through.
const Mesh* MeshRenderer::solidMesh() const {
    auto* filter = component<MeshFilter>();
    const Mesh* m = filter ? filter->drawnMesh() : nullptr;
    if (!m || !m->solidOutline() || colour.a < 1) return nullptr;
    // The outline describes the first sub-mesh, so that one's material decides, chosen by the same
    // rule as in `draw`.
    const Material* mat = !materials.empty() && materials[0] ? materials[0].get() : drawMaterial();
    // The default shader with nothing that lowers the alpha writes its colours as they are.
    bool plain = !mat || ((!mat->shader || mat->shader == &defaultShader()) && mat->colour().a >= 1 &&
                          !mat->getTexture("_MainTex") &&
                          (mat->blend == BlendMode::Alpha || mat->blend == BlendMode::Opaque));
    return plain ? m : nullptr;
}

ENGINE_TYPE(Renderer, engine::Component) {
    type.field("sortingOrder", &Renderer::sortingOrder);
    type.field("colour", &Renderer::colour);
    type.field("material", &Renderer::sharedMaterial);
}

ENGINE_TYPE(SpriteRenderer, engine::Renderer) {
    type.field("picture", &SpriteRenderer::picture);
    type.field("flipX", &SpriteRenderer::flipX);
    type.field("flipY", &SpriteRenderer::flipY);
    type.field("size", &SpriteRenderer::size);
}

ENGINE_TYPE(MeshFilter, engine::Component) {
    type.field("mesh", &MeshFilter::sharedMesh);
}

ENGINE_TYPE(MeshRenderer, engine::Renderer) {
    type.field("materials", &MeshRenderer::materials);
}

} // namespace engine
