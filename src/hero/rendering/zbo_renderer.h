#pragma once
// Zubo's visible body: the cut-out skin under this object. It eases the drawn rotation after the body's, so
// the rig does not twitch on bumpy ground; it puts on the skin the player chose in the wardrobe and keeps
// the hero material's texture in step with it.

#include "engine/base/event.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <string>

namespace zubo {

class ZBOCharacterController;
class ZBOAnimationController;
class SkinAsset;

class ZBORenderer : public engine::Component {
public:
    engine::Ref<ZBOCharacterController> characterController;
    engine::Ref<ZBOAnimationController> animationController;
    /// Used away from the hero (a wardrobe preview): leaves the shared material alone when destroyed.
    bool nonCharacterMode = false;
    /// The drawn rotation, easing after the body's.
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 _originalLocalScale{1};
    std::shared_ptr<engine::Material> _sharedMaterial;
    /// The material's texture when the renderer woke, given back when it goes.
    std::shared_ptr<engine::Texture> defaultTexture;

    glm::vec3 originalLocalScale() const { return _originalLocalScale; }
    /// The material every part of the body draws with; the skeleton's, when none was taken yet.
    engine::Material* sharedMaterial();
    /// Remembers the starting scale.
    void Init();
    /// Takes the body's rotation at once.
    void UpdateAll();
    /// Puts on a skin; null is the catalogue's default one.
    void ChangeSkin(SkinAsset* skin);
    /// Puts on the current slot's selected skin (the guid it is told is not needed).
    void OnSelectedSkinChanged(const std::string& guid);

    void wake() override;
    void enable() override;
    void disable() override;
    void lateFrame() override;
    void destroy() override;

private:
    void takeMaterial(engine::Object& skin);
    void replaceSkeleton(engine::Object& skin);
    engine::ListenerId skinListener_ = 0;
};

} // namespace zubo
