#pragma once
// The renderer's working parts: the command list that batches draws, the streaming buffers, the atlases
// and the state of the pass being drawn (renderer only).

#include "engine/render/atlas_set.h"
#include "engine/render/gl.h"
#include "engine/render/graphics.h"
#include "engine/render/vertex.h"

#include <glm/mat4x4.hpp>

#include <memory>
#include <vector>

namespace engine {

struct Graphics::Impl final : Renderer::DrawSink {
    explicit Impl(Graphics& owner);
    ~Impl() override;

    /// Where drawing goes: a framebuffer and the rectangle of it in pixels.
    struct Target {
        GLuint framebuffer = 0;
        glm::ivec4 viewport{0};
        glm::ivec2 size{1};
    };

    struct Command {
        enum class Kind { Stream, Mesh, Clear } kind = Kind::Stream;
        GLenum primitive = GL_TRIANGLES;
        size_t first = 0, count = 0; ///< indices into the stream, or of the mesh's sub-mesh
        const Texture* texture = nullptr;
        const Material* material = nullptr;
        int pass = 0;
        /// The texture came with the geometry (atlases, the interface, blits): the material's offset and
        /// scale do not apply.
        bool givenTexture = false;
        /// A blit without a material: copies, blending nothing.
        bool plainCopy = false;
        bool clipped = false;
        glm::ivec4 clip{0};
        Target target;
        glm::mat4 viewProjection{1};
        // Meshes and clears only.
        const Mesh* mesh = nullptr;
        size_t submesh = 0;
        glm::mat4 model{1};
        glm::vec4 tint{1};
        GLbitfield clearBits = 0;
        glm::vec4 clearColour{0};
    };

    // DrawSink, for the renderers of the camera drawing now.
    const Camera& camera() const override { return *camera_; }
    float pixelsPerUnit(glm::vec3 world) const override;
    void triangles(const glm::mat4& model, std::span<const glm::vec3> positions,
                   std::span<const Colour8> colours, std::span<const glm::vec2> uvs,
                   std::span<const uint32_t> indices, const Texture* texture, const Material* material,
                   glm::vec4 tint) override;
    /// Where a stream's triangles can show: the viewport, cut by the clip rectangle, in screen pixels from
    /// the viewport's centre.
    glm::vec4 visibleBounds(const glm::ivec4* clip) const;
    /// Pixels one sub-mesh fills on the target inside `clip` (or the viewport), for the overdraw figure.
    double meshPixels(const Mesh& mesh, size_t submesh, const glm::mat4& toClip,
                      const glm::ivec4* clip) const;
    /// Rows of the viewport, from its bottom, that the renderer covers in full width with opaque colour.
    int solidRows(const Renderer& renderer) const;
    /// `clip` cut to the rows above `hiddenRows_`; false when nothing of it is left to draw into.
    bool unhidden(const glm::ivec4* clip, glm::ivec4& out) const;
    void mesh(const Mesh& mesh, size_t submesh, const glm::mat4& model, const Material* material,
              glm::vec4 tint) override;

    void stream(GLenum primitive, const glm::mat4& model, std::span<const glm::vec3> positions,
                std::span<const Colour8> colours, std::span<const glm::vec2> uvs,
                std::span<const uint32_t> indices, const Texture* texture, const Material* material,
                glm::vec4 tint, const glm::ivec4* clip);
    void clear(GLbitfield bits, glm::vec4 colour);
    /// Uploads the streamed geometry and issues every queued command.
    void flush();

    void beginFrame();
    /// True for a screen camera that a later one clears over in full: nothing it drew would show.
    bool hiddenByLaterCamera(size_t index);
    void renderCamera(Camera& camera, RenderTexture* targetOverride);
    /// Gives each sorted renderer the rows that those drawn after it cover.
    void hideCoveredRows();
    void discardImmediate();
    void drawImmediate();
    void endFrame();
    void serveReads();
    std::shared_ptr<Texture> readPixels(glm::ivec4 rect);
    void blitTo(const Texture& source, const Target& target, const Material* material, int pass);

    Target screenTarget() const;
    Target textureTarget(RenderTexture& texture);

    Graphics& owner;
    AtlasSet atlases;
    /// The content's release count when the atlases were last emptied for it.
    uint64_t atlasReleases = 0;
    Texture white{1, 1, {0xffffffffu}};
    GLuint vao = 0, vbo = 0, ibo = 0;
    size_t vboBytes = 0, iboBytes = 0;

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Command> commands;

    // The pass being drawn.
    const Camera* camera_ = nullptr;
    Target target_;
    glm::mat4 viewProjection_{1};
    bool inRender = false;
    /// Rows at the bottom of the viewport that renderers drawn later cover: the one drawing now skips them.
    int hiddenRows_ = 0;
    // While the last image effect of a camera runs, a blit to the camera's target lands in its viewport.
    bool inEffect_ = false;
    RenderTexture* effectTarget_ = nullptr;
    Target effectViewport_;

    // Immediate drawing queued outside a camera pass, drawn through the main camera.
    struct ImmediateVertex {
        glm::vec3 position;
        Colour8 colour;
    };
    std::vector<ImmediateVertex> queuedLines, queuedTriangles;
    struct ScreenTexture {
        const Texture* texture;
        glm::vec4 rect;
        glm::vec4 colour;
        glm::vec4 uv{0, 0, 1, 1}; ///< u0, v0, u1, v1
    };
    std::vector<ScreenTexture> screenTextures;

    struct Read {
        glm::ivec4 rect;
        std::function<void(std::shared_ptr<Texture>)> done;
    };
    std::vector<Read> reads;

    // The screen drawn multisampled, resolved at the end of the frame.
    GLuint msFbo = 0, msColour = 0;
    int msSamples = 0, msRequested = 0;
    glm::ivec2 msSize{0};
    void updateScreenSamples();
    void releaseScreenSamples();

    struct Temporary {
        std::shared_ptr<RenderTexture> texture;
        bool inUse = false;
    };
    std::vector<Temporary> temporaries;
    std::shared_ptr<RenderTexture> acquire(int width, int height, int depthBits, int samples);

    struct Sorted {
        Renderer* renderer;
        int order;
        float depth;
        uint64_t serial;
        int hiddenRows = 0;
    };
    std::vector<Sorted> sorted;
    std::vector<Camera*> cameraOrder;

    FrameStats frame;
    double filledPixels = 0;
};

/// The atlases of the current world's renderer; null when nothing draws.
AtlasSet* activeAtlases();

} // namespace engine
