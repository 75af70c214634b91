// Drawing of particle systems: every particle a square facing the camera, all in one batch.

#include "engine/particles/particles.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Clamped before scaling so that no channel wraps around in 8 bits; 0.5 becomes 128.
Colour8 toColour8(glm::vec4 c) {
    auto byte = [](float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

} // namespace

void ParticleSystem::draw(DrawSink& sink) const {
    if (particles_.empty()) return;
    const Picture* p = picture.get();
    const Texture* texture = nullptr;
    glm::vec4 uv(0, 0, 1, 1);
    if (p && !p->empty()) {
        // One batch has one texture, so the region is chosen once, for the largest particle's size
        // in pixels, and smaller ones share it. Without a picture the squares are drawn with no
        // texture.
        float largest = 0;
        for (auto& particle : particles_)
            largest = std::max(largest, particle.size);
        Picture::Region region = p->region(glm::vec2(largest * sink.pixelsPerUnit(transform().position())));
        if (!region.texture) return;
        texture = region.texture;
        uv = region.uv;
    }
    // World-space particles already hold world positions. The others are moved here, so the sink
    // gets an identity matrix in both cases.
    const glm::mat4 toWorld = worldSpace ? glm::mat4(1) : transform().localToWorld();
    std::vector<glm::vec3> positions;
    std::vector<Colour8> colours;
    std::vector<glm::vec2> uvs;
    std::vector<uint32_t> indices;
    positions.reserve(particles_.size() * 4);
    colours.reserve(particles_.size() * 4);
    uvs.reserve(particles_.size() * 4);
    indices.reserve(particles_.size() * 6);
    const glm::vec2 corners[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    const glm::vec2 cornerUv[4] = {{uv.x, uv.y}, {uv.z, uv.y}, {uv.z, uv.w}, {uv.x, uv.w}};
    for (auto& particle : particles_) {
        // Colour runs from the particle's own towards the end colour over its life.
        float age = particle.startLifetime > 0 ? 1 - particle.remainingLifetime / particle.startLifetime : 1;
        // With 0.5 s left of 2 s the age is 0.75, three quarters of the way to the end colour.
        Colour8 colour = toColour8(glm::mix(particle.colour, endColour, std::clamp(age, 0.0f, 1.0f)));
        glm::vec3 centre = glm::vec3(toWorld * glm::vec4(particle.position, 1));
        float radians = particle.rotation * 3.14159265f / 180;
        // Size is folded into the rotation and is not scaled by the transform, which moves only
        // the centre.
        float c = std::cos(radians) * particle.size, s = std::sin(radians) * particle.size;
        auto base = uint32_t(positions.size());
        for (int i = 0; i < 4; ++i) {
            glm::vec2 k = corners[i];
            positions.push_back(centre + glm::vec3(k.x * c - k.y * s, k.x * s + k.y * c, 0));
            colours.push_back(colour);
            uvs.push_back(cornerUv[i]);
        }
        // Two triangles share the diagonal from corner 0 to corner 2; the second particle's
        // corners start at 4.
        for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
            indices.push_back(base + i);
    }
    // This `colour` is not the loop's, which has gone out of scope.
    sink.triangles(glm::mat4(1), positions, colours, uvs, indices, texture, drawMaterial(), colour);
}

} // namespace engine
