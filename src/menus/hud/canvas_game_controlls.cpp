/*
 * Places the touch controls on wake and runs one fading counter each for bones and bulbs. Waking
 * builds a stopped tween per counter; enabling subscribes to the collect event, and a find passes
 * from onCollect to showCount, which writes the total and plays the tween that drives the group's
 * alpha. A tween turns itself round at the top, so no further call is needed to hide the counter.
 * The listener lives from enable to disable, the tweens from wake to destroy.
 */
#include "menus/hud/canvas_game_controlls.h"

#include "core/catalogue/bone_asset.h"
#include "core/catalogue/bulb_asset.h"
#include "core/catalogue/level_asset.h"
#include "core/level/checkpoint.h"
#include "core/save/save_manager.h"
#include "core/scene/scene_manager.h"
#include "core/tween/tiny_tween.h"
#include "engine/host/host.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets.h"
#include "hero/controller/zbo_character_controller.h"
#include "hero/input/player_input.h"
#include "level/collectables/collectible.h"

#include <fmt/format.h>

#include <algorithm>

namespace zubo {

ENGINE_TYPE(CanvasGameControlls, engine::Component) {
    type.field("container", &CanvasGameControlls::container);
    type.field("phonePrefab", &CanvasGameControlls::phonePrefab);
    type.field("tabletPrefab", &CanvasGameControlls::tabletPrefab);
    type.field("buttonBackground", &CanvasGameControlls::buttonBackground);
    type.field("vignette", &CanvasGameControlls::vignette);
    type.field("pauseButton", &CanvasGameControlls::pauseButton);
    type.field("boneGroup", &CanvasGameControlls::boneGroup);
    type.field("boneCountLabel", &CanvasGameControlls::boneCountLabel);
    type.field("bulbGroup", &CanvasGameControlls::bulbGroup);
    type.field("bulbCountLabel", &CanvasGameControlls::bulbCountLabel);
    type.field("characterController", &CanvasGameControlls::characterController);
    type.field("firstCheckpoint", &CanvasGameControlls::firstCheckpoint);
    type.field("hilightAlpha", &CanvasGameControlls::hilightAlpha);
    type.operation("CreatePhoneUI", &CanvasGameControlls::CreatePhoneUI);
    type.operation("CreateTabletUI", &CanvasGameControlls::CreateTabletUI);
    type.operation("Init", &CanvasGameControlls::Init);
    type.operation("onCollect", &CanvasGameControlls::onCollect);
}

// Touch controls ----------------------------------------------------------------------------------------

void CanvasGameControlls::wake() {
    CreatePhoneUI();
    boneTween = createFade(*boneGroup);
    bulbTween = createFade(*bulbGroup);
}

void CanvasGameControlls::CreatePhoneUI() {
    placeControls(phonePrefab);
}

void CanvasGameControlls::CreateTabletUI() {
    placeControls(tabletPrefab);
}

void CanvasGameControlls::Init() {
    CreatePhoneUI();
}

// Lays an instance of the template over the container: it takes the container's position and
// rotation, becomes its child, and then has its scale and offsets reset. A template that is named
// but cannot be instantiated is an error, unlike an empty name.
void CanvasGameControlls::placeControls(const std::string& prefab) {
    // A screen without touch controls leaves the template unset.
    if (prefab.empty()) return;
    engine::Object* made = world().instantiate(prefab);
    if (!made) throw engine::MissingReference("no touch-controls template \"" + prefab + "\"");
    engine::Transform& at = container->transform();
    made->transform().setPosition(at.position());
    made->transform().setRotation(at.rotation());
    made->setParent(&container->object(), true);
    // Set after parenting, because a local scale counts relative to the parent the object has at
    // that moment.
    made->transform().setLocalScale({1, 1, 1});
    if (auto* rect = made->component<engine::RectTransform>()) {
        // Zero offsets put the corners exactly on the anchors, with no margin left over from the
        // template.
        rect->setOffsetMin({0, 0});
        rect->setOffsetMax({0, 0});
    }
    // A TV box has no touch screen: there the buttons would only catch the remote's pointer before the level
    // objects under them.
    if (world().host().platform() == engine::Platform::AppleTV) made->setActive(false);
}

void CanvasGameControlls::lateFrame() {
    // Touch players need a button to pause; everyone else has "Back".
    bool touchOnly = !PlayerInput::focusable();
    // Read anew in each late frame, so the button follows when the input in use changes during
    // play; the comparison keeps setActive for real changes.
    if (pauseButton->object().activeSelf() != touchOnly) pauseButton->object().setActive(touchOnly);
}

// Counters ----------------------------------------------------------------------------------------------

std::shared_ptr<TinyTween> CanvasGameControlls::createFade(engine::CanvasGroup& group) {
    // The update callback runs long after this call, so it captures a Ref to the group and not the
    // C++ reference.
    engine::Ref<engine::CanvasGroup> shown(&group);
    std::shared_ptr<TinyTween> fade = TinyTween::create(fadeSeconds, nullptr, TinyTween::WrapMode::ONCE);
    // The fade is linear: the tween's own easing is not read.
    fade->OnUpdate = [shown](TinyTween& t) { shown->alpha = std::clamp(t.normalizedProgress(), 0.0f, 1.0f); };
    // Up, then down once; at the bottom the counter stays hidden until the next find.
    fade->OnComplete = [](TinyTween& t) {
        // The direction is true only on the way up. When the way down completes, the callback
        // returns here and the tween is not played again.
        if (!t.direction) return;
        t.direction = false;
        t.Play();
    };
    fade->target.reset(this);
    // The fade waits for showCount to play it, and with the alpha at 0 nothing shows before the
    // first find.
    fade->Stop();
    group.alpha = 0;
    return fade;
}

void CanvasGameControlls::enable() {
    // The id is kept because disable needs it to remove this listener.
    collectListener = Collectible::OnCollect().add(*this, [this](Collectible* c) { onCollect(c); });
}

void CanvasGameControlls::disable() {
    Collectible::OnCollect().remove(collectListener);
}

// Sorts the find by the dynamic type of its asset; anything that is neither bulb nor bone leaves
// both counters alone. The level is looked up only after that test, so other collectables do not
// need a registered level.
void CanvasGameControlls::onCollect(Collectible* collectible) {
    if (!collectible || !collectible->collectibleAsset) return;
    GUIDAsset* record = collectible->collectibleAsset.get();
    bool bulb = dynamic_cast<BulbAsset*>(record) != nullptr;
    bool bone = dynamic_cast<BoneAsset*>(record) != nullptr;
    if (!bulb && !bone) return;
    SceneManager* scene = SceneManager::loadedScene();
    if (!scene || !scene->Level())
        throw engine::MissingReference("a collectable was found with no level registered");
    const LevelAsset& level = *scene->Level();
    // The count is read from the save and not added up here, so the label shows what the save
    // holds at the moment of the event: three saved out of ten reads "3/10".
    if (bulb) showCount(*bulbCountLabel, SaveManager::GetBulbsInLevel(level), level.bulbs.size(), *bulbTween);
    if (bone) showCount(*boneCountLabel, SaveManager::GetBonesInLevel(level), level.bones.size(), *boneTween);
}

// The direction has to be set before every Play: a completed cycle leaves it false, and the next
// find would otherwise play downwards.
void CanvasGameControlls::showCount(engine::Text& label, int collected, size_t total, TinyTween& fade) {
    label.setText(fmt::format("{}/{}", collected, total));
    // A counter already fading out turns back up from where it is.
    fade.direction = true;
    fade.Play();
}

void CanvasGameControlls::destroy() {
    // Looping over the addresses of the members lets reset clear the members themselves; a fade
    // that was never created is skipped.
    for (auto* fade : {&boneTween, &bulbTween}) {
        if (*fade) (*fade)->Destroy();
        fade->reset();
    }
}

} // namespace zubo
