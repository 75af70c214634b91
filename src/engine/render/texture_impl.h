#pragma once
// The GPU side of a texture (renderer only).

#include "engine/render/gl.h"
#include "engine/render/texture.h"

namespace engine {

struct Texture::Impl {
    GLuint name = 0;
    uint64_t generation = 0;
    /// The pixels in memory changed since they were last uploaded.
    bool dirty = true;
    bool paramsSet = false;
    TextureFilter filter = TextureFilter::Bilinear;
    TextureWrap wrap = TextureWrap::Clamp;

    // Render targets: `fbo` holds the texture; with samples, drawing goes to `msFbo` and is resolved.
    GLuint fbo = 0, depth = 0, msFbo = 0, msColour = 0, msDepth = 0;
    int samples = 0;

    Impl() = default;
    Impl(const Impl&) = delete;
    ~Impl() { release(); }

    /// Creates or refreshes the GL texture; 0 without a context.
    GLuint ensure(const Texture& owner);
    /// The framebuffer to draw into (multisampled when asked and granted); 0 without a context.
    GLuint drawFramebuffer(RenderTexture& owner);
    /// The single-sampled framebuffer holding the texture.
    GLuint readFramebuffer(RenderTexture& owner);
    /// Copies the multisampled drawing into the texture.
    void resolve(RenderTexture& owner);
    void release();

private:
    void applyParams(const Texture& owner);
    bool makeTargets(RenderTexture& owner);
};

} // namespace engine
