/*
 * Plays outside the screen history: it ignores "Back", closes by destroying its own object, and
 * merely logs when its animation reports the middle and the end.
 */
#include "core/screens/transition_control.h"

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/ui/graphic.h"

namespace zubo {

ENGINE_TYPE(TransitionControl, ScreenControl) {
    type.field("image", &TransitionControl::image);
    type.field("animation", &TransitionControl::animation);
    type.operation("onHalfAnimation", &TransitionControl::onHalfAnimation);
    type.operation("onFullAnimation", &TransitionControl::onFullAnimation);
}

// Leaves out the base `wake`, which would keep the object across scene loads.
void TransitionControl::wake() {
    engine::log::message("starting transition animation");
}

// The history flag has no effect here.
void TransitionControl::close(bool) {
    engine::destroy(&object());
}

void TransitionControl::escapePressed() {}

void TransitionControl::onHalfAnimation() {
    engine::log::message("[HALF ANIMATION]");
}

void TransitionControl::onFullAnimation() {
    engine::log::message("[FULL ANIMATION]");
}

} // namespace zubo
