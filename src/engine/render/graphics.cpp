/*
 * Collects draw requests as commands and sends them to OpenGL ES in the order they were queued.
 * Geometry arrives through stream, which copies it into shared buffers and extends the last
 * command where it can, or through mesh, which refers to buffers the mesh keeps itself. Each
 * command carries its own target, projection and clip, so flush needs no camera. A frame runs from
 * beginFrame through the cameras by depth, the overlays and the immediate shapes to endFrame;
 * screen reads are served afterwards. Commands hold plain pointers to meshes, materials and
 * textures, which must live until the flush.
 */
#include "engine/render/graphics.h"

#include "engine/base/log.h"
#include "engine/content/resources.h"
#include "engine/render/graphics_impl.h"
#include "engine/render/mesh_impl.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/screen_area.h"
#include "engine/render/shader_impl.h"
#include "engine/render/texture_impl.h"
#include "engine/scene/object.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

const glm::vec4 whiteColour{1, 1, 1, 1};
const glm::vec4 identityScaleOffset{1, 1, 0, 0};
/// Depth range of the screen projection: overlay geometry may sit anywhere in z.
constexpr float screenDepthRange = 100000;

Colour8 toColour8(glm::vec4 c) {
    // Clamps before rounding, so values outside 0..1 cannot wrap around in a byte: 0.5 becomes 128
    // and 1.7 becomes 255.
    auto byte = [](float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

glm::vec4 toVec4(Colour8 c) {
    return glm::vec4(c.r, c.g, c.b, c.a) / 255.0f;
}

/// True when the box lies wholly outside one side of the view volume.
bool outsideFrustum(const glm::mat4& viewProjection, glm::vec3 lo, glm::vec3 hi) {
    // Counts, for each of the six planes, the corners beyond it. Testing against w before any
    // division also handles corners behind the eye. The test is cautious: a box near a corner of
    // the view may pass although it is not visible, but a box that shows is not rejected.
    int outside[6] = {0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 8; ++i) {
        glm::vec4 c =
            viewProjection * glm::vec4(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z, 1);
        outside[0] += c.x < -c.w;
        outside[1] += c.x > c.w;
        outside[2] += c.y < -c.w;
        outside[3] += c.y > c.w;
        outside[4] += c.z < -c.w;
        outside[5] += c.z > c.w;
    }
    return std::any_of(std::begin(outside), std::end(outside), [](int n) { return n == 8; });
}

bool sameTarget(const Graphics::Impl::Target& a, const Graphics::Impl::Target& b) {
    return a.framebuffer == b.framebuffer && a.viewport == b.viewport;
}

/// Materials that would draw the same: batches may mix a renderer's own copy with the shared original.
bool sameMaterial(const Material* a, const Material* b) {
    if (a == b) return true;
    // A missing material compares as a default-constructed one, so the two can share a batch.
    static const Material none;
    const Material& x = a ? *a : none;
    const Material& y = b ? *b : none;
    return x.shader == y.shader && x.blend == y.blend && x.floats == y.floats && x.vectors == y.vectors &&
           x.textures == y.textures;
}

/// True when geometry of this colour leaves the target as it was: the default shader premultiplies by the
/// alpha, so a clear colour adds nothing under every blend but the opaque one. Other shaders may not.
bool drawsNothing(const Material* m, glm::vec4 tint) {
    if (m && ((m->shader && m->shader != &defaultShader()) || m->blend == BlendMode::Opaque)) return false;
    return tint.a <= 0 || (m && m->colour().a <= 0);
}

bool allClear(std::span<const Colour8> colours, size_t count) {
    // Vertices without a colour of their own are drawn white, so a list shorter than the vertex
    // count cannot prove that everything is clear.
    return colours.size() >= count &&
           std::all_of(colours.begin(), colours.begin() + long(count), [](Colour8 c) { return c.a == 0; });
}

Shader::Impl::Program* programFor(const Material* m, int pass) {
    // A material without a usable program for this pass falls back to the first pass of the
    // default shader.
    if (m && m->shader && m->shader->impl)
        if (auto* p = m->shader->impl->program(pass)) return p;
    return defaultShader().impl->program(0);
}

void applyBlend(const Material* m, bool opaque) {
    BlendMode mode = opaque ? BlendMode::Opaque : m ? m->blend : BlendMode::Alpha;
    if (mode == BlendMode::Opaque) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    switch (mode) {
    case BlendMode::Additive:
        // Colours add up while the target's alpha stays as it was.
        glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
        break;
    case BlendMode::Multiply:
        // The result is source times target plus target times one minus the source alpha. A
        // premultiplied source of 0.5 with alpha 1 over 0.8 gives 0.4, and a fully clear source
        // leaves 0.8. The target's alpha is kept.
        glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
        break;
    default:
        // The source factor is one because the colour has already been multiplied by its alpha;
        // using the alpha again here would darken soft edges.
        glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    }
}

// Keeps one component's failure from ending the frame: a standard exception is logged with the
// component and the hook, and drawing goes on. Exceptions of other types pass through.
template <class F> void guarded(const Component& c, const char* hook, F call) {
    try {
        call();
    } catch (const std::exception& e) {
        log::error("{}: {}: {}", c.describe(), hook, e.what());
    }
}

// Returns a snapshot in component order, holding plain pointers to components that were alive and
// enabled at the time of the call.
std::vector<std::pair<Component*, CameraListener*>> listenersOf(Camera& camera) {
    std::vector<std::pair<Component*, CameraListener*>> out;
    for (auto& c : camera.object().allComponents())
        if (c->alive() && c->activeAndEnabled())
            if (auto* l = dynamic_cast<CameraListener*>(c.get())) out.emplace_back(c.get(), l);
    return out;
}

glm::ivec4 viewportPixels(glm::vec4 viewport, glm::ivec2 size) {
    glm::vec2 s(size);
    // Rounds the two edges and not the size, so viewports that share an edge leave neither gap nor
    // overlap. On a target 101 pixels wide, the halves become 0 to 51 and 51 to 101.
    glm::ivec2 lo(glm::round(glm::vec2(viewport.x, viewport.y) * s));
    glm::ivec2 hi(glm::round(glm::vec2(viewport.x + viewport.z, viewport.y + viewport.w) * s));
    lo = glm::clamp(lo, glm::ivec2(0), size);
    // Clamping the upper corner against the lower one keeps the size from going negative for a
    // viewport that lies outside the target.
    hi = glm::clamp(hi, lo, size);
    return {lo, hi - lo};
}

bool drawsThisFrame(const Camera& camera) {
    return camera.alive() && camera.activeAndEnabled();
}

bool hasImageEffect(Camera& camera) {
    auto listeners = listenersOf(camera);
    return std::any_of(listeners.begin(), listeners.end(),
                       [](auto& p) { return p.second->hasImageEffect(); });
}

Graphics* activeGraphics() {
    World* w = World::currentOrNull();
    return w ? w->findModule<Graphics>() : nullptr;
}

} // namespace

AtlasSet* activeAtlases() {
    Graphics* g = activeGraphics();
    // Null without a graphics module or a GL context, so callers have to check before they insert
    // a picture.
    return g && gl::generation() ? &g->impl().atlases : nullptr;
}

// The vertex buffer must already be bound, because glVertexAttribPointer records the buffer bound
// at the time of the call. Colour bytes are normalised, so 255 reaches the shader as 1.
void bindVertexLayout() {
    const auto stride = GLsizei(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, colour)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv2)));
}

// ---- Impl: buffers and commands ----

Graphics::Impl::Impl(Graphics& g) : owner(g) {
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glGenBuffers(1, &ibo);
}

Graphics::Impl::~Impl() {
    // Without a current context the GL names went with the old one, and there is nothing left to
    // delete.
    if (!gl::generation()) return;
    releaseScreenSamples();
    glDeleteBuffers(1, &vbo);
    glDeleteBuffers(1, &ibo);
    glDeleteVertexArrays(1, &vao);
}

float Graphics::Impl::pixelsPerUnit(glm::vec3 world) const {
    float height = float(std::max(target_.viewport.w, 1));
    if (!camera_) return 1;
    // With 600 rows and an orthographicSize of 5, the view is 10 units high and a unit covers 60
    // pixels. The depth of the point plays no part here.
    if (camera_->orthographic) return height / (2 * std::max(camera_->orthographicSize, 1e-6f));
    float distance = glm::dot(world - camera_->transform().position(), camera_->transform().forward());
    // The distance is held above zero, so a point level with the camera or behind it gives a large
    // finite scale. At distance 10 with a 90 degree field of view, 600 rows give 30 pixels per
    // unit.
    float halfHeight =
        std::max(distance, 1e-3f) * std::tan(camera_->fieldOfView * 0.5f * 3.14159265f / 180.0f);
    return height / (2 * halfHeight);
}

void Graphics::Impl::triangles(const glm::mat4& model, std::span<const glm::vec3> positions,
                               std::span<const Colour8> colours, std::span<const glm::vec2> uvs,
                               std::span<const uint32_t> idx, const Texture* texture,
                               const Material* material, glm::vec4 tint) {
    stream(GL_TRIANGLES, model, positions, colours, uvs, idx, texture, material, tint, nullptr);
}

// Copies the geometry into the frame's buffers in world space, so the caller's arrays are free
// again on return. Consecutive calls that agree in texture, material, target, projection and clip
// become one draw call. Outside of rendering the request is dropped without a message.
void Graphics::Impl::stream(GLenum primitive, const glm::mat4& model, std::span<const glm::vec3> positions,
                            std::span<const Colour8> colours, std::span<const glm::vec2> uvs,
                            std::span<const uint32_t> idx, const Texture* texture, const Material* material,
                            glm::vec4 tint, const glm::ivec4* clip) {
    if (!inRender || positions.empty() || idx.empty()) return;
    // Geometry can be clear through its tint, its material or its vertex colours. The second test
    // passes a white tint to ask whether the material alone allows skipping by vertex colour.
    if (drawsNothing(material, tint) ||
        (drawsNothing(material, {1, 1, 1, 1}) && allClear(colours, positions.size())))
        return;
    glm::ivec4 cut;
    if (hiddenRows_ > 0) {
        if (!unhidden(clip, cut)) return;
        // From here on the covered rows act as an ordinary clip rectangle, which also takes part
        // in the batch comparison below.
        clip = &cut;
    }
    const size_t per = primitive == GL_LINES ? 2 : 3;
    // A texture passed in wins over the material's own, and plain white stands in when there is
    // neither, so the shader can sample in every case.
    const Texture* tex = texture;
    if (!tex && material) tex = material->getTexture("_MainTex");
    if (!tex) tex = &white;

    Command* last = commands.empty() ? nullptr : &commands.back();
    // Only the last command can be extended: its indices end where the new ones begin, and joining
    // an earlier one would change what is drawn on top. Whether the texture was given outright
    // matters as well, because flush applies the material's texture offset only when it was not.
    bool joins = last && last->kind == Command::Kind::Stream && last->primitive == primitive &&
                 last->texture == tex && last->clipped == (clip != nullptr) &&
                 (!clip || last->clip == *clip) && sameTarget(last->target, target_) &&
                 last->viewProjection == viewProjection_ && last->pass == 0 && !last->plainCopy &&
                 last->givenTexture == (texture != nullptr) && sameMaterial(last->material, material);
    if (!joins) {
        Command c;
        c.kind = Command::Kind::Stream;
        c.primitive = primitive;
        c.first = indices.size();
        c.texture = tex;
        c.material = material;
        c.clipped = clip != nullptr;
        if (clip) c.clip = *clip;
        c.target = target_;
        c.viewProjection = viewProjection_;
        c.givenTexture = texture != nullptr;
        commands.push_back(c);
        last = &commands.back();
    }

    // Indices are shifted by the vertices already stored: after a first quad of four vertices, the
    // indices 0, 1, 2 of the next one are written as 4, 5, 6.
    uint32_t base = uint32_t(vertices.size());
    glm::mat4 toClip = viewProjection_ * model;
    glm::vec2 half = glm::vec2(target_.viewport.z, target_.viewport.w) * 0.5f;
    // Screen positions serve only the overdraw estimate. The buffer is kept between calls to save
    // an allocation for each request.
    static thread_local std::vector<glm::vec2> onScreen;
    onScreen.resize(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) {
        Vertex v;
        // Applying the model matrix here lets objects with different transforms share a batch;
        // flush draws streamed commands with an identity model.
        v.position = glm::vec3(model * glm::vec4(positions[i], 1));
        // The tint is baked into the vertex for the same reason, and flush sends white as the tint
        // for streamed commands.
        v.colour = toColour8((i < colours.size() ? toVec4(colours[i]) : whiteColour) * tint);
        v.uv = i < uvs.size() ? uvs[i] : glm::vec2(0);
        v.uv2 = glm::vec2(0);
        vertices.push_back(v);
        glm::vec4 c = toClip * glm::vec4(positions[i], 1);
        onScreen[i] = glm::vec2(c) / (std::abs(c.w) > 1e-6f ? c.w : 1.0f) * half;
    }
    // The estimate counts only the part of each triangle inside the viewport and the clip.
    const glm::vec4 visible = visibleBounds(clip);
    for (size_t i = 0; i + per <= idx.size(); i += per) {
        bool valid = true;
        for (size_t k = 0; k < per; ++k)
            valid = valid && idx[i + k] < positions.size();
        // One index out of range drops the whole primitive, which keeps the GPU from reading past
        // the vertices. Leftover indices that do not fill a primitive are ignored by the loop
        // condition.
        if (!valid) continue;
        for (size_t k = 0; k < per; ++k)
            indices.push_back(base + idx[i + k]);
        last->count += per;
        if (per == 3) {
            filledPixels +=
                clippedTriangleArea(onScreen[idx[i]], onScreen[idx[i + 1]], onScreen[idx[i + 2]], visible);
        }
    }
}

// Queues a reference to the mesh and copies nothing. The upload happens in flush, so changes made
// to the mesh before then show in this draw too.
void Graphics::Impl::mesh(const Mesh& m, size_t submesh, const glm::mat4& model, const Material* material,
                          glm::vec4 tint) {
    if (!inRender || submesh >= m.submeshes.size() || m.submeshes[submesh].empty()) return;
    if (drawsNothing(material, tint) ||
        (drawsNothing(material, {1, 1, 1, 1}) && allClear(m.colours, m.vertices.size())))
        return;
    Command c;
    if (hiddenRows_ > 0) {
        if (!unhidden(nullptr, c.clip)) return;
        // A mesh takes no clip from the caller; it is clipped only when solid renderers in front
        // hide some of the bottom rows.
        c.clipped = true;
    }
    c.kind = Command::Kind::Mesh;
    c.mesh = &m;
    c.submesh = submesh;
    c.model = model;
    c.tint = tint;
    c.material = material;
    const Texture* tex = material ? material->getTexture("_MainTex") : nullptr;
    c.texture = tex ? tex : &white;
    c.target = target_;
    c.viewProjection = viewProjection_;
    commands.push_back(c);

    filledPixels += meshPixels(m, submesh, viewProjection_ * model, c.clipped ? &c.clip : nullptr);
}

// Intersects the viewport above the hidden rows with an optional clip. For a viewport of 800 x 600
// at the origin, 200 hidden rows and the clip {100, 100, 50, 200}, the result is {100, 200, 50,
// 100}. False means that nothing is left to draw.
bool Graphics::Impl::unhidden(const glm::ivec4* clip, glm::ivec4& out) const {
    const glm::ivec4& v = target_.viewport;
    glm::ivec2 lo(v.x, v.y + hiddenRows_), hi(v.x + v.z, v.y + v.w);
    if (clip) {
        lo = glm::max(lo, glm::ivec2(clip->x, clip->y));
        hi = glm::min(hi, glm::ivec2(clip->x + clip->z, clip->y + clip->w));
    }
    out = {lo, glm::max(hi - lo, glm::ivec2(0))};
    return out.z > 0 && out.w > 0;
}

// Tells how many pixel rows, counted from the bottom of the viewport, this renderer covers
// completely. A result of 0 is the safe answer in every doubtful case, since it hides nothing
// behind the renderer.
int Graphics::Impl::solidRows(const Renderer& renderer) const {
    const Mesh* mesh = renderer.solidMesh();
    if (!mesh) return 0;
    // Only a plane square to the view maps its x to the screen's x and its y to the screen's y alone.
    const glm::mat4 m = viewProjection_ * renderer.transform().localToWorld();
    const float w = m[3][3];
    // The off-diagonal terms rule out rotation and skew, the fourth-row terms rule out perspective
    // that varies across the plane, and the positive diagonal rules out mirroring. With any of
    // these the limits computed below would not describe the visible part of the mesh.
    if (m[1][0] != 0 || m[0][1] != 0 || m[0][3] != 0 || m[1][3] != 0 || m[0][0] <= 0 || m[1][1] <= 0 ||
        w <= 0)
        return 0;
    // The view in the mesh's own units: clip x = m00 x + m30 and clip y = m11 y + m31, over w.
    float left = (-w - m[3][0]) / m[0][0], right = (w - m[3][0]) / m[0][0];
    float bottom = (-w - m[3][1]) / m[1][1], top = (w - m[3][1]) / m[1][1];
    float solid = solidHeight(*mesh->solidOutline(), left, right, bottom, top);
    if (solid <= bottom) return 0;
    // Whole rows only: a row the solid part only partly covers still shows what is behind.
    float rows = (solid - bottom) / (top - bottom) * float(target_.viewport.w);
    // Example: with a view from -5 to 5, a solid height of -1.99 and 600 rows, 3.01 / 10 * 600 =
    // 180.6 becomes 180 rows. Rounding up would cut away a row that still shows what lies behind.
    return std::clamp(int(std::floor(rows)), 0, target_.viewport.w);
}

// Gives the visible rectangle as low and high corners around the centre of the viewport. In an 800
// x 600 viewport at the origin, the clip {100, 100, 200, 100} becomes -300, -200 to -100, -100.
glm::vec4 Graphics::Impl::visibleBounds(const glm::ivec4* clip) const {
    // Positions on screen are measured from the viewport's centre.
    glm::vec2 half = glm::vec2(target_.viewport.z, target_.viewport.w) * 0.5f;
    glm::vec4 bounds(-half, half);
    if (!clip) return bounds;
    glm::vec2 origin = glm::vec2(target_.viewport.x, target_.viewport.y) + half;
    glm::vec2 lo = glm::vec2(clip->x, clip->y) - origin;
    return intersectBounds(bounds, glm::vec4(lo, lo + glm::vec2(clip->z, clip->w)));
}

// Estimates the pixels a submesh fills, for the overdraw figure. The short way uses the area of
// the mesh itself; the long way projects and clips triangle by triangle.
double Graphics::Impl::meshPixels(const Mesh& m, size_t submesh, const glm::mat4& toClip,
                                  const glm::ivec4* clip) const {
    glm::vec2 half = glm::vec2(target_.viewport.z, target_.viewport.w) * 0.5f;
    auto onScreen = [&](glm::vec3 p) {
        glm::vec4 c = toClip * glm::vec4(p, 1);
        return glm::vec2(c) / (std::abs(c.w) > 1e-6f ? c.w : 1.0f) * half;
    };
    const glm::vec4 visible = visibleBounds(clip);
    // A mesh wholly on screen covers its own area as the transform stretches it: no need to walk it.
    glm::vec3 lo = m.boundsMin(), hi = m.boundsMax();
    // The short way needs a w that is the same for the whole mesh, since otherwise the stretch
    // differs from point to point. The loop then requires all eight corners of the bounds to be
    // visible.
    bool allInside = toClip[0][3] == 0 && toClip[1][3] == 0 && toClip[2][3] == 0;
    for (int corner = 0; corner < 8 && allInside; ++corner) {
        glm::vec2 p =
            onScreen({corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z});
        allInside = p.x >= visible.x && p.y >= visible.y && p.x <= visible.z && p.y <= visible.w;
    }
    if (allInside) {
        float w = std::abs(toClip[3][3]) > 1e-6f ? toClip[3][3] : 1.0f;
        // The determinant of the x and y part says how much the transform scales areas. In a 600 x
        // 600 view with orthographicSize 5 both scales are 0.2, so a unit of area covers 0.04 *
        // 300 * 300 = 3600 pixels.
        float stretch = std::abs(toClip[0][0] * toClip[1][1] - toClip[1][0] * toClip[0][1]) / (w * w);
        return double(m.impl()->triangleArea(m, submesh)) * stretch * half.x * half.y;
    }
    double pixels = 0;
    const auto& list = m.submeshes[submesh];
    const size_t n = m.vertices.size();
    for (size_t i = 0; i + 2 < list.size(); i += 3) {
        // A triangle with an index beyond the vertices is left out of the estimate.
        if (list[i] >= n || list[i + 1] >= n || list[i + 2] >= n) continue;
        pixels += clippedTriangleArea(onScreen(m.vertices[list[i]]), onScreen(m.vertices[list[i + 1]]),
                                      onScreen(m.vertices[list[i + 2]]), visible);
    }
    return pixels;
}

// Queued like any draw, so it takes effect in order between the draws before and after it. Empty
// bits, as from ClearMode::Nothing, queue nothing.
void Graphics::Impl::clear(GLbitfield bits, glm::vec4 colour) {
    if (!bits) return;
    Command c;
    c.kind = Command::Kind::Clear;
    c.clearBits = bits;
    // Stored premultiplied to match the blending: {1, 0, 0, 0.5} clears to {0.5, 0, 0, 0.5}.
    c.clearColour = glm::vec4(glm::vec3(colour) * colour.a, colour.a);
    c.target = target_;
    commands.push_back(c);
}

// Uploads the streamed geometry once and then replays the commands in order. It empties the queue,
// so a second call in a row does nothing.
void Graphics::Impl::flush() {
    if (commands.empty()) return;
    // The vertex array must be bound before the index buffer, because that binding is part of the
    // vertex array's state.
    glBindVertexArray(vao);
    if (!vertices.empty()) {
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        size_t bytes = vertices.size() * sizeof(Vertex);
        // Orphaning the old store lets the driver keep drawing from it while this one fills.
        if (bytes > vboBytes) vboBytes = std::max(bytes, vboBytes * 2);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vboBytes), nullptr, GL_STREAM_DRAW);
        glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), vertices.data());
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
        bytes = indices.size() * sizeof(uint32_t);
        // Growing to at least double the old size keeps a slowly rising index count from enlarging
        // the store on each flush.
        if (bytes > iboBytes) iboBytes = std::max(bytes, iboBytes * 2);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(iboBytes), nullptr, GL_STREAM_DRAW);
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, GLsizeiptr(bytes), indices.data());
    }
    // Without a depth test, the order of the commands alone decides what lies on top. Without
    // culling, mirrored objects, whose winding is reversed, stay visible.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // Framebuffer 0 is a real target, so the start value is one no command should carry; it forces
    // the first bind.
    GLuint boundFramebuffer = ~0u;
    for (const Command& c : commands) {
        if (c.target.framebuffer != boundFramebuffer) {
            glBindFramebuffer(GL_FRAMEBUFFER, c.target.framebuffer);
            boundFramebuffer = c.target.framebuffer;
        }
        glViewport(c.target.viewport.x, c.target.viewport.y, c.target.viewport.z, c.target.viewport.w);
        if (c.kind == Command::Kind::Clear) {
            // glClear ignores the viewport and heeds the scissor, so without the scissor a camera
            // with a small viewport would wipe the whole target.
            glEnable(GL_SCISSOR_TEST);
            glScissor(c.target.viewport.x, c.target.viewport.y, c.target.viewport.z, c.target.viewport.w);
            glClearColor(c.clearColour.r, c.clearColour.g, c.clearColour.b, c.clearColour.a);
            glClear(c.clearBits);
            glDisable(GL_SCISSOR_TEST);
            continue;
        }
        if (c.clipped) {
            glEnable(GL_SCISSOR_TEST);
            // GL rejects a negative scissor size with an error and would keep the old rectangle,
            // so a negative width or height is drawn as empty.
            glScissor(c.clip.x, c.clip.y, std::max(c.clip.z, 0), std::max(c.clip.w, 0));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        const Material* m = c.material;
        auto* program = programFor(m, c.pass);
        if (!program) continue;
        glUseProgram(program->name);
        applyBlend(m, c.plainCopy);

        bool isMesh = c.kind == Command::Kind::Mesh;
        glm::mat4 model = isMesh ? c.model : glm::mat4(1);
        glUniformMatrix4fv(program->location("u_viewProjection"), 1, GL_FALSE,
                           glm::value_ptr(c.viewProjection));
        glUniformMatrix4fv(program->location("u_model"), 1, GL_FALSE, glm::value_ptr(model));
        glm::vec4 tint = isMesh ? c.tint : whiteColour;
        glUniform4fv(program->location("u_tint"), 1, glm::value_ptr(tint));
        glm::vec4 colour = m ? m->getVector("_Color") : whiteColour;
        glUniform4fv(program->location("_Color"), 1, glm::value_ptr(colour));
        // Textures given outright (atlases, the interface, blits) ignore the material's offset.
        glm::vec4 st = identityScaleOffset;
        // A material that sets no offset keeps the identity: scale 1 and offset 0.
        if (m && !c.givenTexture)
            if (auto it = m->vectors.find("_MainTex_ST"); it != m->vectors.end()) st = it->second;
        glUniform4fv(program->location("_MainTex_ST"), 1, glm::value_ptr(st));
        if (m) {
            for (auto& [name, v] : m->floats)
                glUniform1f(program->location(name), v);
            for (auto& [name, v] : m->vectors)
                if (name != "_Color" && name != "_MainTex_ST")
                    glUniform4fv(program->location(name), 1, glm::value_ptr(v));
        }
        glActiveTexture(GL_TEXTURE0);
        // Must happen for each draw: an atlas page with a single large entry is freed when no draw
        // has named it for a while.
        atlases.noteDrawn(c.texture);
        glBindTexture(GL_TEXTURE_2D, c.texture->glName());
        glUniform1i(program->location("_MainTex"), 0);
        if (m) {
            // Unit 0 belongs to the main texture, so the others start at 1. A null entry gets
            // white, which keeps its sampler valid.
            GLint unit = 1;
            for (auto& [name, t] : m->textures) {
                if (name == "_MainTex") continue;
                glActiveTexture(GLenum(GL_TEXTURE0 + unit));
                glBindTexture(GL_TEXTURE_2D, t ? t->glName() : white.glName());
                glUniform1i(program->location(name), unit);
                ++unit;
            }
            // Goes back to unit 0, because code that uploads a texture, such as AtlasSet::insert,
            // binds without choosing a unit.
            glActiveTexture(GL_TEXTURE0);
        }

        if (isMesh) {
            Mesh::Impl& mi = *c.mesh->impl();
            // The mesh is brought up to date here, and the submesh is checked again because the
            // mesh may have changed since it was queued.
            if (!mi.upload(*c.mesh) || c.submesh >= mi.ranges.size()) continue;
            auto [offset, count] = mi.ranges[c.submesh];
            if (count == 0) continue;
            glBindBuffer(GL_ARRAY_BUFFER, mi.vbo);
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mi.ibo);
            // Streamed and mesh commands share one vertex array, so the attribute pointers are set
            // again after each change of vertex buffer.
            bindVertexLayout();
            glDrawElements(GL_TRIANGLES, GLsizei(count), GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(offset * sizeof(uint32_t)));
        } else {
            if (c.count == 0) continue;
            glBindBuffer(GL_ARRAY_BUFFER, vbo);
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
            bindVertexLayout();
            // With a bound index buffer the last argument is an offset in bytes, hence the factor
            // of four for 32-bit indices.
            glDrawElements(c.primitive, GLsizei(c.count), GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(c.first * sizeof(uint32_t)));
        }
        ++frame.drawCalls;
    }
    glDisable(GL_SCISSOR_TEST);
    // The three lists are emptied together, because commands store positions in the other two.
    commands.clear();
    vertices.clear();
    indices.clear();
}

// ---- Impl: targets ----

Graphics::Impl::Target Graphics::Impl::screenTarget() const {
    Target t;
    // Zero when multisampling is off, which is the window's own framebuffer; otherwise the picture
    // goes to the multisampled buffer and endFrame copies it over.
    t.framebuffer = msFbo;
    t.size = {owner.width_, owner.height_};
    t.viewport = {0, 0, t.size};
    return t;
}

Graphics::Impl::Target Graphics::Impl::textureTarget(RenderTexture& texture) {
    Target t;
    t.framebuffer = texture.impl().drawFramebuffer(texture);
    t.size = {texture.width(), texture.height()};
    t.viewport = {0, 0, t.size};
    return t;
}

void Graphics::Impl::releaseScreenSamples() {
    if (msFbo) glDeleteFramebuffers(1, &msFbo);
    if (msColour) glDeleteRenderbuffers(1, &msColour);
    // Zeroing the names makes a repeated call harmless and sends screenTarget back to the window's
    // framebuffer.
    msFbo = msColour = 0;
    msSamples = 0;
}

void Graphics::Impl::updateScreenSamples() {
    glm::ivec2 size(owner.width_, owner.height_);
    if (msRequested == owner.samples_ && msSize == size) return;
    releaseScreenSamples();
    // Remembers what was asked for and not what was granted. A driver that offers less, or
    // refuses, is therefore not asked again until the setting or the size changes.
    msRequested = owner.samples_;
    msSize = size;
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    int samples = std::min(owner.samples_, int(maxSamples));
    // A single sample would smooth nothing, so the frame is drawn straight into the window.
    if (samples < 2) return;
    glGenRenderbuffers(1, &msColour);
    glBindRenderbuffer(GL_RENDERBUFFER, msColour);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
    glGenFramebuffers(1, &msFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, msFbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msColour);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // A driver that refuses is not an error: the game draws without smoothing.
    if (!complete)
        releaseScreenSamples();
    else
        msSamples = samples;
}

// Hands out a pooled texture that matches in size, depth and samples, or adds a new one. It stays
// reserved until the next beginFrame, so two requests in one frame never share a texture. The old
// contents are not cleared.
std::shared_ptr<RenderTexture> Graphics::Impl::acquire(int width, int height, int depthBits, int samples) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    for (auto& t : temporaries)
        if (!t.inUse && t.texture->width() == width && t.texture->height() == height &&
            t.texture->depthBits() == depthBits && t.texture->samples() == samples) {
            t.inUse = true;
            return t.texture;
        }
    temporaries.push_back({std::make_shared<RenderTexture>(width, height, depthBits, samples), true});
    return temporaries.back().texture;
}

// Draws the source over the whole viewport of the target. It flushes before returning, so the
// source can be reused or overwritten straight afterwards, and puts back the target and projection
// it found.
void Graphics::Impl::blitTo(const Texture& source, const Target& target, const Material* material, int pass) {
    Target saved = target_;
    glm::mat4 savedProjection = viewProjection_;
    target_ = target;
    // With an identity projection the corners at -1 and 1 are already clip coordinates and fill
    // the viewport exactly.
    viewProjection_ = glm::mat4(1);
    const glm::vec3 corners[] = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
    const glm::vec2 uvs[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    const uint32_t quad[] = {0, 1, 2, 0, 2, 3};
    Command c;
    c.kind = Command::Kind::Stream;
    c.first = indices.size();
    c.texture = &source;
    c.material = material;
    c.pass = pass;
    c.target = target;
    c.givenTexture = true;
    // Without a material the copy is made with blending off, so alpha is carried over and not
    // mixed with what was there.
    c.plainCopy = material == nullptr;
    uint32_t base = uint32_t(vertices.size());
    for (int i = 0; i < 4; ++i)
        vertices.push_back({corners[i], Colour8{}, uvs[i], glm::vec2(0)});
    for (uint32_t i : quad)
        indices.push_back(base + i);
    c.count = 6;
    commands.push_back(c);
    filledPixels += double(target.viewport.z) * double(target.viewport.w);
    flush();
    target_ = saved;
    viewProjection_ = savedProjection;
}

// ---- Impl: the frame ----

void Graphics::Impl::beginFrame() {
    // Pictures were freed with an unloaded scene: their atlas space goes too, and what still shows is
    // rasterised again into fresh pages.
    if (World* w = World::currentOrNull();
        w && w->hasResources() && w->resources().releases() != atlasReleases) {
        // Noting the count makes the reset happen once for each change and not on every frame that
        // follows.
        atlasReleases = w->resources().releases();
        atlases.reset();
    }
    frame = {};
    filledPixels = 0;
    inRender = true;
    // Cleared for all renderers first; each camera then sets the flag again for those it draws, so
    // it means seen by at least one camera.
    for (Renderer* r : Renderer::all())
        r->visibleLastFrame_ = false;
    // Last frame's temporaries go back to the pool here, which is why a caller must not keep using
    // one into the next frame.
    for (auto& t : temporaries)
        t.inUse = false;
    updateScreenSamples();

    // A copy, because hooks that run while drawing may enable or disable cameras and so change the
    // live list.
    cameraOrder = Camera::all();
    // The stable sort keeps cameras of equal depth in the order they were enabled.
    std::stable_sort(cameraOrder.begin(), cameraOrder.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    // Whatever no camera covers is black, not last frame's leftovers.
    bool covered = false;
    // Only the first camera that draws to the screen counts: if it clears the full viewport with
    // its colour, the extra black clear is saved.
    for (Camera* c : cameraOrder)
        if (!c->target) {
            covered = c->clear == ClearMode::Colour && c->viewport == glm::vec4(0, 0, 1, 1);
            break;
        }
    if (!covered) {
        target_ = screenTarget();
        clear(GL_COLOR_BUFFER_BIT, {0, 0, 0, 1});
    }
}

// Lets render skip a camera whose whole picture would be painted over. The answer depends on the
// sorted cameraOrder, and index is a position in it.
bool Graphics::Impl::hiddenByLaterCamera(size_t index) {
    Camera& camera = *cameraOrder[index];
    // Its listeners may do more than draw (read-backs, reflections): such a camera always runs.
    if (camera.target || !listenersOf(camera).empty()) return false;
    const glm::ivec2 size(owner.width_, owner.height_);
    const glm::ivec4 own = viewportPixels(camera.viewport, size);
    for (size_t later = index + 1; later < cameraOrder.size(); ++later) {
        Camera& other = *cameraOrder[later];
        if (!drawsThisFrame(other) || other.target || other.clear != ClearMode::Colour) continue;
        // An image effect clears a texture, not the screen, and may let what was under it through.
        if (hasImageEffect(other)) continue;
        const glm::ivec4 cover = viewportPixels(other.viewport, size);
        // One later camera has to cover the whole rectangle by itself; two that cover it only
        // together do not count, and this camera is then drawn.
        if (cover.x <= own.x && cover.y <= own.y && cover.x + cover.z >= own.x + own.z &&
            cover.y + cover.w >= own.y + own.w)
            return true;
    }
    return false;
}

// Runs one camera from its listeners' preCull to its image effects. Geometry is flushed before the
// effects start, since they read the finished picture.
void Graphics::Impl::renderCamera(Camera& cam, RenderTexture* targetOverride) {
    auto listeners = listenersOf(cam);
    // Comes before target, viewport and projection are read, so a listener may still change them
    // for this very frame.
    for (auto& [c, l] : listeners)
        guarded(*c, "preCull", [&, l = l] { l->preCull(cam); });

    RenderTexture* finalTexture = targetOverride ? targetOverride : cam.target.get();
    Target finalTarget = finalTexture ? textureTarget(*finalTexture) : screenTarget();
    finalTarget.viewport = viewportPixels(cam.viewport, finalTarget.size);
    // An empty viewport ends the work here: no draws and no postRender, although preCull has run.
    if (finalTarget.viewport.z == 0 || finalTarget.viewport.w == 0) return;

    bool effects =
        std::any_of(listeners.begin(), listeners.end(), [](auto& p) { return p.second->hasImageEffect(); });
    std::shared_ptr<RenderTexture> drawn;
    Target drawTarget = finalTarget;
    if (effects) {
        int samples = finalTexture ? finalTexture->samples() : msSamples;
        // The texture is as large as the camera's viewport and not the full target, so the camera
        // draws from 0, 0 in it. Taking over the sample count keeps edges as smooth as without
        // effects.
        drawn = acquire(finalTarget.viewport.z, finalTarget.viewport.w, 0, samples);
        drawTarget = textureTarget(*drawn);
    }

    camera_ = &cam;
    target_ = drawTarget;
    glm::mat4 cameraProjection = cam.projection() * cam.view();
    viewProjection_ = cameraProjection;
    GLbitfield bits = cam.clear == ClearMode::Colour  ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT
                      : cam.clear == ClearMode::Depth ? GL_DEPTH_BUFFER_BIT
                                                      : 0;
    clear(bits, cam.background);

    glm::vec3 eye = cam.transform().position(), forward = cam.transform().forward();
    // A copy: a renderer's listeners may switch renderers on and off.
    std::vector<Renderer*> candidates = Renderer::all();
    sorted.clear();
    for (Renderer* r : candidates) {
        // Checked for each renderer in turn, because an onWillRender handler called for an earlier
        // one may have switched this one off.
        if (!r->alive() || !r->activeAndEnabled()) continue;
        // Layer 3 is drawn when bit 3, value 8, is set in the mask. Masking with 31 keeps the
        // shift within the 32 bits of the type.
        if (!(cam.cullingMask & (1u << (unsigned(r->object().layer()) & 31u)))) continue;
        // Raised before the bounds are read, so a handler can still move the object or change its
        // shape.
        if (!r->onWillRender.empty()) r->onWillRender.raise(&cam);
        glm::vec3 lo, hi;
        if (!r->worldBounds(lo, hi) || outsideFrustum(cameraProjection, lo, hi)) continue;
        // The depth is that of the centre of the bounds, measured along the camera's forward
        // direction.
        sorted.push_back({r, r->sortingOrder, glm::dot((lo + hi) * 0.5f - eye, forward), r->serial_});
    }
    // The sorting order comes first, then distance. The serial settles exact ties, since std::sort
    // alone could let equal renderers swap places between frames and flicker.
    std::sort(sorted.begin(), sorted.end(), [](const Sorted& a, const Sorted& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.depth != b.depth) return a.depth > b.depth; // far first
        return a.serial < b.serial;
    });
    // Needs the final drawing order and has to run before the first draw, as it works out what
    // later renderers will cover.
    hideCoveredRows();
    for (auto& s : sorted) {
        // stream and mesh read this value during the draw call and clip away the covered rows.
        hiddenRows_ = s.hiddenRows;
        guarded(*s.renderer, "draw", [&] { s.renderer->draw(*this); });
        s.renderer->visibleLastFrame_ = true;
    }
    // Back to zero, or canvases and postRender drawing would lose the rows meant for the last
    // renderer.
    hiddenRows_ = 0;
    if (owner.drawCameraCanvases) guarded(cam, "camera canvases", [&] { owner.drawCameraCanvases(cam); });
    for (auto& [c, l] : listeners)
        guarded(*c, "postRender", [&, l = l] { l->postRender(cam); });
    // Sends everything out while the camera is still current. From then on drawLine and
    // drawTriangle queue their shapes for the end of the frame.
    flush();
    camera_ = nullptr;

    if (effects) {
        // Gathers the samples into the plain texture, which the first effect can then read.
        drawn->impl().resolve(*drawn);
        std::vector<CameraListener*> chain;
        std::vector<Component*> owners;
        for (auto& [c, l] : listeners)
            if (l->hasImageEffect()) {
                chain.push_back(l);
                owners.push_back(c);
            }
        std::shared_ptr<RenderTexture> source = drawn;
        for (size_t i = 0; i < chain.size(); ++i) {
            bool last = i + 1 == chain.size();
            std::shared_ptr<RenderTexture> next =
                last ? nullptr : acquire(drawn->width(), drawn->height(), 0, drawn->samples());
            // The last effect writes to the camera's own target; a blit to it lands in the camera's viewport.
            effectTarget_ = last ? finalTexture : nullptr;
            // An effect sees null or the full texture as its destination, but the camera may own
            // only a part of it. blit compares the destination with effectTarget_ and uses this
            // viewport in its place.
            effectViewport_ = finalTarget;
            inEffect_ = last;
            bool drew = false;
            guarded(*owners[i], "imageEffect",
                    [&] { drew = chain[i]->imageEffect(cam, *source, last ? finalTexture : next.get()); });
            // Completes what the effect queued before its output is resolved or read by the next
            // one.
            flush();
            inEffect_ = false;
            if (last) {
                // The last effect drew nothing, yet the picture is still in a temporary texture,
                // so it has to be copied to the target.
                if (!drew) blitTo(*source, finalTarget, nullptr, 0);
            } else if (drew) {
                next->impl().resolve(*next);
                // Moves on only when the effect drew; otherwise the next effect reads the same
                // picture again.
                source = next;
            }
        }
    }
    if (finalTexture) finalTexture->impl().resolve(*finalTexture);
}

void Graphics::Impl::hideCoveredRows() {
    int covered = 0;
    // Walks from the front renderer to the back, so each gets the rows covered by those drawn
    // after it. If three renderers in drawing order cover 0, 100 and 40 rows, they are assigned
    // 100, 40 and 0 hidden rows.
    for (size_t i = sorted.size(); i-- > 0;) {
        sorted[i].hiddenRows = covered;
        covered = std::max(covered, solidRows(*sorted[i].renderer));
    }
}

// Empties the queues in frames that are not drawn; otherwise they would grow and appear all at
// once later.
void Graphics::Impl::discardImmediate() {
    queuedLines.clear();
    queuedTriangles.clear();
    screenTextures.clear();
}

void Graphics::Impl::drawImmediate() {
    Camera* main = Camera::main();
    // Lines and triangles queued outside a camera are shown through the main camera. Without one
    // they are dropped below, not kept for a later frame.
    if (main && (!queuedLines.empty() || !queuedTriangles.empty())) {
        target_ = screenTarget();
        target_.viewport = viewportPixels(main->viewport, target_.size);
        viewProjection_ = main->projection() * main->view();
        auto draw = [&](std::vector<ImmediateVertex>& list, GLenum primitive, size_t per) {
            std::vector<glm::vec3> p(per);
            std::vector<Colour8> c(per);
            std::vector<uint32_t> idx(per);
            for (size_t k = 0; k < per; ++k)
                idx[k] = uint32_t(k);
            for (size_t i = 0; i + per <= list.size(); i += per) {
                glm::vec3 lo(list[i].position), hi(list[i].position);
                for (size_t k = 0; k < per; ++k) {
                    p[k] = list[i + k].position;
                    c[k] = list[i + k].colour;
                    lo = glm::min(lo, p[k]);
                    hi = glm::max(hi, p[k]);
                }
                // Each primitive is tested by itself, since queued shapes can lie anywhere; the
                // survivors still join into batches in stream.
                if (outsideFrustum(viewProjection_, lo, hi)) continue;
                stream(primitive, glm::mat4(1), p, c, {}, idx, nullptr, nullptr, whiteColour, nullptr);
            }
        };
        // Triangles go first, so that lines end up on top of filled shapes.
        draw(queuedTriangles, GL_TRIANGLES, 3);
        draw(queuedLines, GL_LINES, 2);
    }
    queuedLines.clear();
    queuedTriangles.clear();

    target_ = screenTarget();
    viewProjection_ = owner.screenProjection();
    for (auto& s : screenTextures) {
        float h = float(owner.height_);
        // Turns a rectangle measured from the top left into one measured from the bottom left. At
        // a height of 600, {10, 20, 100, 50} spans y from 530 to 580.
        glm::vec4 rect(s.rect.x, h - s.rect.y - s.rect.w, s.rect.x + s.rect.z, h - s.rect.y);
        const glm::vec3 p[] = {
            {rect.x, rect.y, 0}, {rect.x, rect.w, 0}, {rect.z, rect.w, 0}, {rect.z, rect.y, 0}};
        const glm::vec2 uv[] = {{s.uv.x, s.uv.y}, {s.uv.x, s.uv.w}, {s.uv.z, s.uv.w}, {s.uv.z, s.uv.y}};
        const uint32_t idx[] = {0, 1, 2, 0, 2, 3};
        stream(GL_TRIANGLES, glm::mat4(1), p, {}, uv, idx, s.texture, nullptr, s.colour, nullptr);
    }
    screenTextures.clear();
    flush();
}

void Graphics::Impl::endFrame() {
    flush();
    if (msFbo) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, msFbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        // Copying between equal rectangles resolves the samples into the window's framebuffer. The
        // flush above must come first, or the last draws would be missing.
        glBlitFramebuffer(0, 0, owner.width_, owner.height_, 0, 0, owner.width_, owner.height_,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // From here until the next frame stream and mesh ignore requests, apart from calls such as
    // blit that turn rendering on for themselves.
    inRender = false;
    // Average number of times a screen pixel was filled: 960000 filled pixels on 800 x 600 give 2.
    // Drawing into textures counts towards it as well.
    frame.overdraw = filledPixels / std::max(1.0, double(owner.width_) * double(owner.height_));
    owner.stats_ = frame;
}

std::shared_ptr<Texture> Graphics::Impl::readPixels(glm::ivec4 rect) {
    // Both corners are clamped to the screen, so a rectangle partly outside is cut and one wholly
    // outside gives an empty size. Coordinates start at the bottom left.
    glm::ivec2 lo =
        glm::clamp(glm::ivec2(rect.x, rect.y), glm::ivec2(0), glm::ivec2(owner.width_, owner.height_));
    glm::ivec2 hi =
        glm::clamp(glm::ivec2(rect.x + rect.z, rect.y + rect.w), lo, glm::ivec2(owner.width_, owner.height_));
    glm::ivec2 size = hi - lo;
    std::vector<uint32_t> pixels(size_t(size.x) * size_t(size.y));
    if (!pixels.empty()) {
        // Reads the window's framebuffer, where endFrame has put the resolved picture; a
        // multisampled buffer could not be read directly.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        glReadPixels(lo.x, lo.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
    return std::make_shared<Texture>(size.x, size.y, pixels);
}

void Graphics::Impl::serveReads() {
    // Taking the list away first lets a callback ask for another read: it joins the new list and
    // is served by the next call, and this loop is not disturbed.
    auto pending = std::move(reads);
    reads.clear();
    for (auto& r : pending) {
        auto texture = readPixels(r.rect);
        try {
            r.done(texture);
        } catch (const std::exception& e) {
            log::error("screen read: {}", e.what());
        }
    }
}

// ---- Graphics ----

Graphics::Graphics(World&, int width, int height)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), impl_(std::make_unique<Impl>(*this)) {
    screen::setSize({width_, height_});
}

Graphics::~Graphics() = default;

// Only notes the size, with a minimum of 1 to avoid divisions by zero; the multisampled buffer
// follows at the next beginFrame.
void Graphics::resize(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    screen::setSize({width_, height_});
}

void Graphics::setMultisampling(int samples) {
    // Rounds down to a supported step, so 6 becomes 4 and 1 or less turns smoothing off.
    samples_ = samples >= 8 ? 8 : samples >= 4 ? 4 : samples >= 2 ? 2 : 0;
}

const Camera* Graphics::currentCamera() const {
    return impl_->camera_;
}

// While a camera is drawing, the line goes into that camera's picture in its place among the other
// draws. At other times it waits for drawImmediate and the main camera.
void Graphics::drawLine(glm::vec3 a, glm::vec3 b, glm::vec4 colour) {
    if (impl_->camera_) {
        const glm::vec3 p[] = {a, b};
        const uint32_t idx[] = {0, 1};
        impl_->stream(GL_LINES, glm::mat4(1), p, {}, {}, idx, nullptr, nullptr, colour, nullptr);
        return;
    }
    Colour8 c = toColour8(colour);
    impl_->queuedLines.push_back({a, c});
    impl_->queuedLines.push_back({b, c});
}

void Graphics::drawTriangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec4 colour) {
    if (impl_->camera_) {
        const glm::vec3 p[] = {a, b, c};
        const uint32_t idx[] = {0, 1, 2};
        impl_->stream(GL_TRIANGLES, glm::mat4(1), p, {}, {}, idx, nullptr, nullptr, colour, nullptr);
        return;
    }
    Colour8 k = toColour8(colour);
    impl_->queuedTriangles.push_back({a, k});
    impl_->queuedTriangles.push_back({b, k});
    impl_->queuedTriangles.push_back({c, k});
}

void Graphics::drawScreenTexture(const Texture& t, glm::vec4 rectTopLeft, glm::vec4 colour) {
    // Only the address is kept, so the texture must stay alive until the immediate shapes are
    // drawn.
    impl_->screenTextures.push_back({&t, rectTopLeft, colour});
}

void Graphics::drawScreenPicture(const Picture& picture, glm::vec4 rectTopLeft, glm::vec4 colour) {
    Picture::Region region = picture.region({rectTopLeft.z, rectTopLeft.w});
    if (!region.texture) return;
    // Only the trimmed part of the picture is in the atlas: the quad covers that part of the rectangle.
    glm::vec4 b = region.bounds;
    // The bounds are fractions of the picture counted from its bottom, while the rectangle counts
    // from the top, hence 1 - b.w. With {100, 50, 200, 100} and bounds {0.25, 0, 0.75, 0.5} the
    // quad is {150, 100, 100, 50}.
    glm::vec4 rect(rectTopLeft.x + b.x * rectTopLeft.z, rectTopLeft.y + (1 - b.w) * rectTopLeft.w,
                   (b.z - b.x) * rectTopLeft.z, (b.w - b.y) * rectTopLeft.w);
    impl_->screenTextures.push_back({region.texture, rect, colour, region.uv});
}

void Graphics::blit(const Texture& source, RenderTexture* destination, Material* material, int pass) {
    Impl::Target target;
    // Inside the last image effect, a blit to the camera's target must land in the camera's
    // viewport and not across the whole target.
    if (impl_->inEffect_ && destination == impl_->effectTarget_)
        target = impl_->effectViewport_;
    else
        target = destination ? impl_->textureTarget(*destination) : impl_->screenTarget();
    bool wasRendering = impl_->inRender;
    impl_->inRender = true;
    // Draws queued earlier may belong beneath the copy or even produce its source, so they go out
    // first.
    impl_->flush();
    impl_->blitTo(source, target, material, pass);
    impl_->inRender = wasRendering;
    // Makes the result readable as a texture at once, also when the destination is multisampled.
    if (destination) destination->impl().resolve(*destination);
}

std::shared_ptr<RenderTexture> Graphics::temporary(int width, int height, int depthBits, int samples) {
    return impl_->acquire(width, height, depthBits, samples);
}

void Graphics::renderToTexture(Camera& camera, RenderTexture& target) {
    // Saves the state that renderCamera overwrites, so the call works both outside a frame and
    // from a listener's preCull.
    bool wasRendering = impl_->inRender;
    Impl::Target savedTarget = impl_->target_;
    glm::mat4 savedProjection = impl_->viewProjection_;
    const Camera* savedCamera = impl_->camera_;
    impl_->flush();
    impl_->inRender = true;
    // The camera's aspect follows the texture while it draws into it.
    auto own = camera.target;
    // Points to the texture without owning it: the shared pointer has no control block and will
    // not delete it. It lasts only until the camera's own target is put back below.
    camera.target = std::shared_ptr<RenderTexture>(std::shared_ptr<RenderTexture>(), &target);
    impl_->renderCamera(camera, nullptr);
    camera.target = own;
    impl_->flush();
    impl_->inRender = wasRendering;
    impl_->target_ = savedTarget;
    impl_->viewProjection_ = savedProjection;
    impl_->camera_ = savedCamera;
}

void Graphics::readScreen(glm::ivec4 rect, std::function<void(std::shared_ptr<Texture>)> done) {
    // The callback runs from endOfFrame, once the frame's picture is complete.
    impl_->reads.push_back({rect, std::move(done)});
}

std::shared_ptr<Texture> Graphics::capture() {
    return impl_->readPixels({0, 0, width_, height_});
}

void Graphics::drawMesh(const glm::mat4& model, std::span<const glm::vec3> positions,
                        std::span<const Colour8> colours, std::span<const glm::vec2> uvs,
                        std::span<const uint32_t> indices, const Texture* texture, const Material* material,
                        const glm::ivec4* clip, glm::vec4 tint) {
    impl_->stream(GL_TRIANGLES, model, positions, colours, uvs, indices, texture, material, tint, clip);
}

const glm::mat4& Graphics::viewProjection() const {
    return impl_->viewProjection_;
}
void Graphics::setViewProjection(const glm::mat4& m) {
    impl_->viewProjection_ = m;
}

glm::mat4 Graphics::screenProjection() const {
    // One unit is one pixel with the origin at the bottom left, which matches the coordinates of
    // the screen.
    return glm::ortho(0.0f, float(width_), 0.0f, float(height_), -screenDepthRange, screenDepthRange);
}

void Graphics::render() {
    // Without a context there is nothing to draw into, and queued shapes wait for a later frame.
    if (!gl::generation()) return;
    // A world that does not draw (the drive tool between its pictures) drops what was queued for the frame.
    if (World* w = World::currentOrNull(); w && !w->drawsFrame()) {
        impl_->discardImmediate();
        return;
    }
    impl_->beginFrame();
    const auto& cameras = impl_->cameraOrder;
    // Whether a camera still draws is asked at its turn, since a hook of an earlier camera may
    // have switched it off.
    for (size_t i = 0; i < cameras.size(); ++i)
        if (drawsThisFrame(*cameras[i]) && !impl_->hiddenByLaterCamera(i))
            impl_->renderCamera(*cameras[i], nullptr);
    if (drawOverlays) {
        // Overlays are drawn by no camera, so the target and the pixel projection are set here
        // before the callback.
        impl_->target_ = impl_->screenTarget();
        impl_->viewProjection_ = screenProjection();
        try {
            drawOverlays();
        } catch (const std::exception& e) {
            log::error("overlays: {}", e.what());
        }
    }
    impl_->drawImmediate();
    impl_->endFrame();
    // Comes last, because commands flushed during endFrame may still read atlas pages that were
    // retired in this frame.
    impl_->atlases.endFrame();
}

void Graphics::endOfFrame() {
    if (gl::generation()) impl_->serveReads();
}

void installGraphics(World& world, int width, int height) {
    world.addModule(typeid(Graphics), std::make_unique<Graphics>(world, width, height));
}

} // namespace engine
