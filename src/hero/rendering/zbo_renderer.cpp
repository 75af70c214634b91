/*
 * Dresses the hero in the selected skin and turns his drawn figure after his physics body. A skin
 * change follows one path: instantiate the skin below this object, settle on one shared material,
 * give it the skin's texture, then swap out the old skeleton and animator. The same path runs on
 * enabling and whenever the selection changes. The texture found on waking is kept so that
 * destruction can put it back.
 */
#include "hero/rendering/zbo_renderer.h"

#include "core/catalogue/game_asset.h"
#include "core/catalogue/skin_asset.h"
#include "core/save/save_manager.h"
#include "engine/animation/animator.h"
#include "engine/base/mathf.h"
#include "engine/content/resources.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "hero/animation/zbo_animation_controller.h"
#include "hero/controller/zbo_character_controller.h"
#include "hero/rendering/cutout_skeleton.h"

#include <algorithm>

namespace zubo {

namespace {
/// How fast the drawn rotation follows the body's, per second.
constexpr float rotationFollowRate = 10;

glm::quat aboutZ(float degrees) {
    return glm::angleAxis(degrees * engine::mathf::deg2rad, glm::vec3(0, 0, 1));
}

/// A texture held by the resource cache, shared without owning it; sharing its anchor marks it in use, so
/// the cache keeps it.
std::shared_ptr<engine::Texture> unowned(engine::Texture* texture) {
    // The aliasing constructor counts references on the anchor while pointing at the texture; a
    // null texture gives an empty pointer.
    return texture ? std::shared_ptr<engine::Texture>(texture->anchor(), texture) : nullptr;
}

std::shared_ptr<engine::Texture> mainTexture(const engine::Material& material) {
    auto it = material.textures.find("_MainTex");
    return it == material.textures.end() ? nullptr : it->second;
}
} // namespace

// Looks the material up on first need, for callers that arrive before one is held. It throws
// instead of returning null, so callers can use the result untested.
engine::Material* ZBORenderer::sharedMaterial() {
    if (!_sharedMaterial && animationController && animationController->skeletonAnimator)
        _sharedMaterial = animationController->skeletonAnimator->material;
    if (!_sharedMaterial) throw engine::MissingReference("the hero renderer has no material");
    return _sharedMaterial.get();
}

void ZBORenderer::Init() {
    _originalLocalScale = transform().localScale();
}

// Takes the body's angle outright, so after enabling the figure does not ease round from an
// outdated one.
void ZBORenderer::UpdateAll() {
    rotation = aboutZ(characterController->rigidBody2D()->rotation());
}

void ZBORenderer::wake() {
    if (animationController && animationController->skeletonAnimator)
        _sharedMaterial = animationController->skeletonAnimator->material;
    // Recorded before a skin change overwrites the main texture; read any later, it could be a
    // skin's texture that `destroy` puts back.
    if (_sharedMaterial) defaultTexture = mainTexture(*_sharedMaterial);
}

void ZBORenderer::enable() {
    UpdateAll();
    // The current selection is applied by hand, since the listener added next hears only of later
    // changes.
    OnSelectedSkinChanged(SaveManager::selectedSkin());
    skinListener_ = SaveManager::OnSelectedSkinChanged().add(
        *this, [this](const std::string& guid) { OnSelectedSkinChanged(guid); });
}

void ZBORenderer::disable() {
    SaveManager::OnSelectedSkinChanged().remove(skinListener_);
}

// The argument goes unused: the selection is read from the save manager. Without a catalogue null
// is passed on, and ChangeSkin deals with it.
void ZBORenderer::OnSelectedSkinChanged(const std::string&) {
    GameAsset* catalogue = GameAsset::Instance();
    ChangeSkin(catalogue ? catalogue->GetSkin(SaveManager::selectedSkin()) : nullptr);
}

// A null skin stands for the catalogue's default, and having no default either is an error that
// throws. A template that yields no instance only ends the call, leaving the present skin in
// place.
void ZBORenderer::ChangeSkin(SkinAsset* skin) {
    if (!skin) {
        GameAsset* catalogue = GameAsset::Instance();
        skin = catalogue ? catalogue->defaultSkin.get() : nullptr;
    }
    if (!skin) throw engine::MissingReference("the catalogue has no default skin");
    engine::World& w = world();
    engine::Object* instance = w.instantiate(engine::resourcePathOf(skin->templatePath), &object());
    if (!instance) return;
    engine::Texture* texture = w.resources().load<engine::Texture>(engine::resourcePathOf(skin->texture));
    // Has to run before the texture is set: it makes sure a material is held and may switch to the
    // skin's own, so the texture would otherwise land on the outgoing one.
    takeMaterial(*instance);
    _sharedMaterial->setTexture("_MainTex", unowned(texture));
    // Comes last because `sharedMaterial`, called while the material is being settled, may still
    // need the old skeleton to find one.
    replaceSkeleton(*instance);
}

void ZBORenderer::takeMaterial(engine::Object& skin) {
    // The root of a skin template must carry a CutoutSkeleton, as the result is used without a
    // test.
    CutoutSkeleton& skeleton = *skin.component<CutoutSkeleton>();
    // A skin that brings its own material makes it the hero's; one without draws with the hero's.
    if (skeleton.material && skeleton.material != _sharedMaterial) _sharedMaterial = skeleton.material;
    // Called for its side effect: it fetches the hero's material if none is held yet, or throws,
    // so the skeleton is not handed an empty one.
    sharedMaterial();
    skeleton.material = _sharedMaterial;
    skeleton.applyMaterial();
}

void ZBORenderer::replaceSkeleton(engine::Object& skin) {
    ZBOAnimationController& driver = *animationController;
    engine::Object* old = driver.skeletonAnimator ? &driver.skeletonAnimator->object() : nullptr;
    // The new figure takes over the old one's local position, so a change of skin does not shift
    // him.
    if (old) skin.transform().setLocalPosition(old->transform().localPosition());
    driver.animator = skin.component<engine::Animator>();
    driver.skeletonAnimator = skin.component<CutoutSkeleton>();
    // Destroyed only after the driver points at the new animator and skeleton, so it is not left
    // referring to the old object.
    if (old && old != &skin) engine::destroy(old);
}

void ZBORenderer::lateFrame() {
    // A frame of 0.02 s covers 0.2 of the remaining turn. The cap matters for frames longer than
    // 0.1 s, which would otherwise turn him past the body's angle.
    float t = std::min(1.0f, rotationFollowRate * time().deltaTime);
    rotation = glm::slerp(rotation, aboutZ(characterController->rigidBody2D()->rotation()), t);
    transform().setRotation(rotation);
}

void ZBORenderer::destroy() {
    // The material is shared: giving its texture back undoes the skin for every user of it.
    if (!nonCharacterMode && _sharedMaterial) _sharedMaterial->setTexture("_MainTex", defaultTexture);
}

ENGINE_TYPE(ZBORenderer, engine::Component) {
    type.field("characterController", &ZBORenderer::characterController);
    type.field("animationController", &ZBORenderer::animationController);
    type.field("nonCharacterMode", &ZBORenderer::nonCharacterMode);
    type.field("rotation", &ZBORenderer::rotation);
    type.field("_originalLocalScale", &ZBORenderer::_originalLocalScale);
    type.field("_sharedMaterial", &ZBORenderer::_sharedMaterial);
    type.field("defaultTexture", &ZBORenderer::defaultTexture);
    type.operation("Init", &ZBORenderer::Init);
    type.operation("UpdateAll", &ZBORenderer::UpdateAll);
    type.operation("OnSelectedSkinChanged", &ZBORenderer::OnSelectedSkinChanged);
}

} // namespace zubo
