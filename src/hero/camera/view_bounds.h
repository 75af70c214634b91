#pragma once
// An axis-aligned box in world units: what a camera sees, or what a level object occupies.

#include "engine/base/codec.h"

#include <glm/vec3.hpp>

namespace zubo {

struct ViewBounds {
    glm::vec3 min{0}, max{0};

    glm::vec3 center() const { return (min + max) * 0.5f; }
    glm::vec3 size() const { return max - min; }
    static ViewBounds fromCenter(glm::vec3 center, glm::vec3 size) {
        return {center - size * 0.5f, center + size * 0.5f};
    }
    static void describe(engine::StructFields<ViewBounds>& f);
};

} // namespace zubo
