/*
 * Keeps a texture's pixels in memory and mirrors them to GL on demand. Changing pixels only marks
 * the GL side dirty; glName goes through Impl::ensure, which creates, uploads or recreates the
 * texture as needed. Render textures add framebuffers around that texture, with an optional
 * multisampled pair that must be resolved before the texture shows what was drawn. readBack brings
 * the result into memory, where sampling and saving read it.
 */
#include "engine/render/texture.h"

#include "engine/render/image_file.h"
#include "engine/render/texture_impl.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Red is in the lowest byte and alpha in the highest: 0x80ff0000 gives blue 1 and alpha 128/255.
glm::vec4 unpack(uint32_t p) {
    return glm::vec4(float(p & 0xffu), float((p >> 8) & 0xffu), float((p >> 16) & 0xffu), float(p >> 24)) /
           255.0f;
}

// `size` must be positive. The second modulo handles negative indices, whose remainder is negative
// in C++: -1 with size 4 gives -1, then 3. Clamping gives 0 for the same index.
int wrapIndex(int i, int size, TextureWrap wrap) {
    if (wrap == TextureWrap::Repeat) return ((i % size) + size) % size;
    return std::clamp(i, 0, size - 1);
}

GLint minFilterOf(TextureFilter f) {
    switch (f) {
    case TextureFilter::Point:
        return GL_NEAREST;
    case TextureFilter::Trilinear:
        return GL_LINEAR_MIPMAP_LINEAR;
    case TextureFilter::Bilinear:
        break;
    }
    return GL_LINEAR;
}

} // namespace

// Negative sizes become 0. Missing pixels are filled with transparent black and surplus ones cut,
// so the buffer always holds width x height entries.
Texture::Texture(int width, int height, const std::vector<uint32_t>& pixels) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    pixels_ = pixels;
    pixels_.resize(size_t(width_) * size_t(height_), 0u);
}

Texture::~Texture() = default;

// Created at first use, even from const methods, so a texture that is never drawn needs no GL
// state.
Texture::Impl& Texture::impl() const {
    if (!impl_) impl_ = std::make_unique<Impl>();
    return *impl_;
}

unsigned Texture::glName() const {
    return impl().ensure(*this);
}

// The upload waits for the next ensure, so this needs no GL context. The GL name survives a change
// of size.
void Texture::setPixels(int width, int height, std::vector<uint32_t> pixels) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    pixels_ = std::move(pixels);
    pixels_.resize(size_t(width_) * size_t(height_), 0u);
    impl().dirty = true;
}

// Blends the four nearest texels whatever `filter` says; `colour` is untouched on false. With
// width 4, u = 0.5 gives fx = 1.5: halfway between texels 1 and 2.
bool Texture::sample(glm::vec2 uv, glm::vec4& colour) const {
    if (pixels_.empty() || width_ == 0 || height_ == 0) return false;
    // Texel centres sit at half-pixel positions.
    float fx = uv.x * float(width_) - 0.5f, fy = uv.y * float(height_) - 0.5f;
    // Floor, not truncation: u = 0 gives fx = -0.5, which must become index -1 with weight 0.5 for
    // the wrap to work.
    int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
    float tx = fx - float(x0), ty = fy - float(y0);
    auto at = [&](int x, int y) {
        return unpack(pixels_[size_t(wrapIndex(y, height_, wrap)) * size_t(width_) +
                              size_t(wrapIndex(x, width_, wrap))]);
    };
    glm::vec4 bottom = glm::mix(at(x0, y0), at(x0 + 1, y0), tx);
    glm::vec4 top = glm::mix(at(x0, y0 + 1), at(x0 + 1, y0 + 1), tx);
    colour = glm::mix(bottom, top, ty);
    return true;
}

// Writes the pixels in memory, so a render texture needs readBack first.
bool Texture::saveJpeg(const std::string& file, int quality) const {
    return image_file::writeJpeg(file, width_, height_, pixels_, quality);
}

bool Texture::savePng(const std::string& file) const {
    return image_file::writePng(file, width_, height_, pixels_);
}

// Returns 0 without a context. The texture is not necessarily bound afterwards, because
// applyParams returns early when nothing changed.
GLuint Texture::Impl::ensure(const Texture& owner) {
    if (gl::generation() == 0) return 0;
    if (!gl::owns(generation)) {
        // Made in a context that is gone: its names mean nothing now.
        name = fbo = depth = msFbo = msColour = msDepth = 0;
        generation = gl::generation();
        dirty = true;
        paramsSet = false;
    }
    // A render texture has no pixels at first; null data still allocates the storage it is drawn
    // into.
    if (!name) {
        glGenTextures(1, &name);
        glBindTexture(GL_TEXTURE_2D, name);
        const void* data = owner.pixels_.empty() ? nullptr : owner.pixels_.data();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, std::max(owner.width_, 1), std::max(owner.height_, 1), 0,
                     GL_RGBA, GL_UNSIGNED_BYTE, data);
        dirty = false;
        paramsSet = false;
    } else if (dirty) {
        // With no pixels in memory the GL image is left alone.
        glBindTexture(GL_TEXTURE_2D, name);
        if (!owner.pixels_.empty())
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, owner.width_, owner.height_, 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, owner.pixels_.data());
        dirty = false;
        // Makes applyParams run again, which rebuilds the mipmaps from the new pixels for
        // Trilinear.
        paramsSet = false;
    }
    applyParams(owner);
    return name;
}

void Texture::Impl::applyParams(const Texture& owner) {
    if (paramsSet && filter == owner.filter && wrap == owner.wrap) return;
    filter = owner.filter;
    wrap = owner.wrap;
    paramsSet = true;
    glBindTexture(GL_TEXTURE_2D, name);
    // The trilinear minifying filter needs a full set of mipmap levels; without them the texture
    // is incomplete.
    if (filter == TextureFilter::Trilinear) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilterOf(filter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER,
                    filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR);
    GLint w = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, w);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, w);
}

// Needs `name` to exist already. The result tells only whether the single-sample framebuffer is
// complete; losing multisampling is not a failure. The caller's framebuffer binding is restored at
// the end.
bool Texture::Impl::makeTargets(RenderTexture& owner) {
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
    // Requests above 16 bits get 24, even 32; 1 to 16 get 16, and 0 gets no depth buffer.
    GLenum depthFormat = owner.depthBits() > 16 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16;
    if (owner.depthBits() > 0) {
        glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorage(GL_RENDERBUFFER, depthFormat, owner.width(), owner.height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    }
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;

    samples = 0;
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // Asking for 8 where the driver allows 4 gives 4; below 2, drawing goes straight into the
    // texture.
    int wanted = std::min(owner.samples(), int(maxSamples));
    if (complete && wanted >= 2) {
        glGenFramebuffers(1, &msFbo);
        glBindFramebuffer(GL_FRAMEBUFFER, msFbo);
        glGenRenderbuffers(1, &msColour);
        glBindRenderbuffer(GL_RENDERBUFFER, msColour);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, wanted, GL_RGBA8, owner.width(), owner.height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msColour);
        if (owner.depthBits() > 0) {
            glGenRenderbuffers(1, &msDepth);
            glBindRenderbuffer(GL_RENDERBUFFER, msDepth);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, wanted, depthFormat, owner.width(),
                                             owner.height());
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, msDepth);
        }
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
            samples = wanted;
        } else {
            // The driver refused this many samples: draw without them.
            glDeleteFramebuffers(1, &msFbo);
            glDeleteRenderbuffers(1, &msColour);
            if (msDepth) glDeleteRenderbuffers(1, &msDepth);
            msFbo = msColour = msDepth = 0;
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
    return complete;
}

// ensure must come first: after a context change it clears `fbo`, which makes the targets get
// built again.
GLuint Texture::Impl::readFramebuffer(RenderTexture& owner) {
    if (!ensure(owner)) return 0;
    if (!fbo && !makeTargets(owner)) return 0;
    return fbo;
}

// When this is the multisampled framebuffer, the texture stays unchanged until resolve.
GLuint Texture::Impl::drawFramebuffer(RenderTexture& owner) {
    if (!readFramebuffer(owner)) return 0;
    return msFbo ? msFbo : fbo;
}

// Averages the samples into the texture; depth is not copied. Leaves framebuffer 0 bound when it
// has copied.
void Texture::Impl::resolve(RenderTexture& owner) {
    if (!msFbo || !gl::owns(generation)) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, msFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo);
    glBlitFramebuffer(0, 0, owner.width(), owner.height(), 0, 0, owner.width(), owner.height(),
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Names are deleted only in the context that made them, since elsewhere the same numbers could
// belong to other objects. They are cleared either way, so the next ensure starts afresh.
void Texture::Impl::release() {
    if (gl::owns(generation)) {
        if (msFbo) glDeleteFramebuffers(1, &msFbo);
        if (fbo) glDeleteFramebuffers(1, &fbo);
        GLuint buffers[] = {depth, msColour, msDepth};
        for (GLuint b : buffers)
            if (b) glDeleteRenderbuffers(1, &b);
        if (name) glDeleteTextures(1, &name);
    }
    name = fbo = depth = msFbo = msColour = msDepth = 0;
    generation = 0;
}

// At least 1 x 1, as framebuffer attachments need a non-zero size. GL objects are made at first
// use.
RenderTexture::RenderTexture(int width, int height, int depthBits, int samples)
    : depthBits_(std::max(depthBits, 0)), samples_(samples) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
}

void RenderTexture::readBack() {
    GLuint fbo = impl().readFramebuffer(*this);
    if (!fbo) return;
    impl().resolve(*this);
    pixels_.assign(size_t(width_) * size_t(height_), 0u);
    // resolve may have left framebuffer 0 bound, so the single-sample one is bound after it.
    // Multisampled framebuffers cannot be read with glReadPixels.
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // What is in memory now came from the GPU: nothing to upload.
    impl().dirty = false;
}

ENGINE_TYPE(Texture, engine::Asset) {
    type.field("filter", &Texture::filter);
    type.field("wrap", &Texture::wrap);
    type.field("source", &Texture::source);
}

} // namespace engine
