#include "level/decoration/mesh_uv_animator.h"

#include "engine/scene/time.h"

#include <cmath>
#include <stdexcept>

namespace zubo {

ENGINE_TYPE(MeshUVAnimator, engine::Component) {
    type.field("speed", &MeshUVAnimator::speed);
}

engine::Material& MeshUVAnimator::scrolled() const {
    const auto& material = meshRenderer->sharedMaterial;
    if (!material) throw std::runtime_error("a scrolled texture needs a material on the renderer");
    return *material;
}

void MeshUVAnimator::wake() {
    offset = 0;
    meshRenderer = component<engine::Renderer>();
    scrolled().setTextureOffset("_MainTex", {0, 0});
}

void MeshUVAnimator::frame() {
    // The remainder keeps the sign of the dividend: a negative speed runs through -1..0.
    offset = std::fmod(offset + speed * time().deltaTime, 1.0f);
    scrolled().setTextureOffset("_MainTex", {offset, 0});
}

} // namespace zubo
