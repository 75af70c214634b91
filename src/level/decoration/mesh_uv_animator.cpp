#include "level/decoration/mesh_uv_animator.h"

#include "engine/scene/time.h"

#include <cmath>

namespace zubo {

ENGINE_TYPE(MeshUVAnimator, engine::Component) {
    type.field("speed", &MeshUVAnimator::speed);
}

void MeshUVAnimator::wake() {
    offset = 0;
    meshRenderer = component<engine::Renderer>();
    meshRenderer->sharedMaterial->setTextureOffset("_MainTex", {0, 0});
}

void MeshUVAnimator::frame() {
    // The remainder keeps the sign of the dividend: a negative speed runs through -1..0.
    offset = std::fmod(offset + speed * time().deltaTime, 1.0f);
    meshRenderer->sharedMaterial->setTextureOffset("_MainTex", {offset, 0});
}

} // namespace zubo
