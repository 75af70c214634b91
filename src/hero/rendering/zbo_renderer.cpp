#include "hero/rendering/zbo_renderer.h"

#include "engine/base/mathf.h"
#include "engine/scene/transform.h"
#include "hero/animation/zbo_animation_controller.h"
#include "hero/controller/zbo_character_controller.h"

#include <algorithm>

namespace zubo {

namespace {
/// How fast the drawn rotation follows the body's, per second.
constexpr float rotationFollowRate = 10;

glm::quat aboutZ(float degrees) {
    return glm::angleAxis(degrees * engine::mathf::deg2rad, glm::vec3(0, 0, 1));
}
} // namespace

engine::Material* ZBORenderer::sharedMaterial() {
    if (!_sharedMaterial) throw engine::MissingReference("the hero renderer has no material");
    return _sharedMaterial.get();
}

void ZBORenderer::Init() {
    _originalLocalScale = transform().localScale();
}

void ZBORenderer::UpdateAll() {
    rotation = aboutZ(characterController->rigidBody2D()->rotation());
}

void ZBORenderer::lateFrame() {
    float t = std::min(1.0f, rotationFollowRate * time().deltaTime);
    rotation = glm::slerp(rotation, aboutZ(characterController->rigidBody2D()->rotation()), t);
    transform().setRotation(rotation);
}

ENGINE_TYPE(ZBORenderer, engine::Component) {
    type.field("characterController", &ZBORenderer::characterController);
    type.field("animationController", &ZBORenderer::animationController);
    type.field("nonCharacterMode", &ZBORenderer::nonCharacterMode);
    type.operation("Init", &ZBORenderer::Init);
    type.operation("UpdateAll", &ZBORenderer::UpdateAll);
}

} // namespace zubo
