#pragma once
// The one place the renderer includes OpenGL ES. GL objects belong to the context that made them: each
// object remembers the context's generation and is deleted only while that context is still current, so
// a texture that outlives its window frees nothing it no longer owns.

#include <GLES3/gl3.h>

#include <cstdint>

namespace engine::gl {

/// The window calls these around the life of its context.
void contextCreated();
void contextDestroyed();
/// 0 while no context is current; grows with every new context.
uint64_t generation();
inline bool owns(uint64_t madeIn) {
    return madeIn != 0 && madeIn == generation();
}

} // namespace engine::gl
