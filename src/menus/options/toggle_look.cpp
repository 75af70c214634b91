/*
 * Writes one boolean to a toggle's animator and throws MissingReference, naming the toggle, when
 * it has no Animator.
 */
#include "menus/options/toggle_look.h"

#include "engine/animation/animator.h"

namespace zubo {

void ToggleLook::set(engine::Toggle& toggle, const char* parameter, bool value) {
    auto* animator = toggle.component<engine::Animator>();
    if (!animator) throw engine::MissingReference(toggle.describe() + " has no Animator");
    animator->setBool(parameter, value);
}

} // namespace zubo
