/*
 * Mirrors a jointed figure through the sign of its root's x scale, and shares one material among
 * the sprite renderers below it.
 */
#include "hero/rendering/cutout_skeleton.h"

#include "engine/render/renderer.h"

#include <cmath>

namespace zubo {

void CutoutSkeleton::setFlipX(bool flip) {
    if (flip == flipped_) return;
    flipped_ = flip;
    glm::vec3 s = transform().localScale();
    // Starting from the absolute value keeps the width: 0.8 becomes -0.8 and later 0.8 again.
    s.x = flip ? -std::fabs(s.x) : std::fabs(s.x);
    transform().setLocalScale(s);
}

void CutoutSkeleton::applyMaterial() {
    // Without a material the parts keep what they have.
    if (!material) return;
    for (engine::SpriteRenderer* part : object().componentsInChildren<engine::SpriteRenderer>(true))
        part->sharedMaterial = material;
}

void CutoutSkeleton::wake() {
    applyMaterial();
}

ENGINE_TYPE(CutoutSkeleton, engine::Component) {
    type.field("material", &CutoutSkeleton::material);
    type.property("flipX", &CutoutSkeleton::flipX, &CutoutSkeleton::setFlipX);
}

} // namespace zubo
