#include "engine/render/gl.h"

namespace engine::gl {
namespace {
// Process-wide: a GL context is a property of the process, not of a game world.
uint64_t lastGeneration = 0;
uint64_t current = 0;
} // namespace

void contextCreated() {
    current = ++lastGeneration;
}
void contextDestroyed() {
    current = 0;
}
uint64_t generation() {
    return current;
}

} // namespace engine::gl
