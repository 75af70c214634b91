#pragma once
// Zubo's visible body: the cut-out under this object. It eases the drawn rotation after the body's, so the
// rig does not twitch on bumpy ground, and owns the hero material that skins and fades tint.

#include "engine/render/material.h"
#include "engine/scene/component.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <memory>

namespace zubo {

class ZBOCharacterController;
class ZBOAnimationController;

class ZBORenderer : public engine::Component {
public:
    engine::Ref<ZBOCharacterController> characterController;
    engine::Ref<ZBOAnimationController> animationController;
    bool nonCharacterMode = false;
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 _originalLocalScale{1};
    std::shared_ptr<engine::Material> _sharedMaterial;

    glm::vec3 originalLocalScale() const { return _originalLocalScale; }
    /// The material every part of the body draws with.
    engine::Material* sharedMaterial();
    /// Remembers the starting scale.
    void Init();
    /// Takes the body's rotation at once.
    void UpdateAll();

    void lateFrame() override;
};

} // namespace zubo
