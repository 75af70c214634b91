/*
 * Saves two switches on entry, turns both off and puts them back on exit: the hero's input control
 * and the level camera's raycaster. The hero's count of input writes links the two calls, since a
 * changed count at exit means that the input was written in between. exit relies on the values
 * that enter saved.
 */
#include "hero/states/bark_behaviour.h"

#include "engine/input/pointer_events.h"
#include "engine/input/world_raycaster.h"
#include "hero/animation/zbo_animation_controller.h"
#include "hero/camera/camera_controller.h"
#include "hero/controller/zbo_character_controller.h"

namespace zubo {

namespace {
/// The world-touch raycaster of the level camera.
engine::Raycaster& touchRaycaster() {
    CameraController* camera = CameraController::instance();
    if (!camera) throw engine::MissingReference("no camera controller is registered");
    return *camera->raycaster;
}
} // namespace

void BarkBehaviour::findReferences() {
    animationController = object().componentInParent<ZBOAnimationController>();
    characterController = animationController->characterController.get();
}

void BarkBehaviour::enter(engine::Animator&, float) {
    findReferences();
    engine::Raycaster& raycaster = touchRaycaster();
    touchInputControlled = raycaster.enabled();
    raycaster.setEnabled(false);
    ZBOCharacterController& hero = *characterController;
    inputControlled = hero.inputControled();
    hero.setInputControled(false);
    // Read after the bark's own write, so that this write is not taken for someone else's. If the
    // count is 7 here and still 7 at exit, the saved input returns; if it is 8, the last written
    // value wins.
    writesAfterSilencing_ = hero.inputControlWrites();
}

void BarkBehaviour::exit(engine::Animator&) {
    findReferences();
    ZBOCharacterController& hero = *characterController;
    // Has to come before the write below, which would itself become the last one.
    if (hero.inputControlWrites() != writesAfterSilencing_) inputControlled = hero.lastInputControlWrite();
    hero.setInputControled(inputControlled);
    touchRaycaster().setEnabled(touchInputControlled);
    animationController->cinematic = false;
}

ENGINE_TYPE(BarkBehaviour, engine::Component) {
    type.field("characterController", &BarkBehaviour::characterController);
    type.field("animationController", &BarkBehaviour::animationController);
    type.field("inputControlled", &BarkBehaviour::inputControlled);
    type.field("touchInputControlled", &BarkBehaviour::touchInputControlled);
}

} // namespace zubo
