/*
 * A collider passed to ReparentCharacter selects the hero and switches off his input and
 * simulation; lateFrame then moves him toward the target while the flag is set.
 */
#include "level/animation/animation_reparent.h"

#include "engine/scene/time.h"

#include "engine/base/mathf.h"
#include "engine/physics/body.h"
#include "hero/controller/zbo_character_controller.h"

#include <algorithm>

namespace zubo {

ENGINE_TYPE(AnimationReparent, engine::Component) {
    type.field("character", &AnimationReparent::character);
    type.field("target", &AnimationReparent::target);
    type.field("reparent", &AnimationReparent::reparent);
    type.field("speed", &AnimationReparent::speed);
    type.operation("ReparentCharacter", &AnimationReparent::ReparentCharacter);
}

void AnimationReparent::ReparentCharacter(engine::Collider* collider) {
    if (!collider || !collider->body()) return;
    // Looks on the body's object, so a collider on a child of the hero still leads to him.
    auto* hero = collider->body()->object().component<ZBOCharacterController>();
    if (!hero) return;
    character = hero;
    hero->setInputControled(false);
    hero->simulate = false;
}

void AnimationReparent::lateFrame() {
    if (!reparent || !character) return;
    // At speed 10, a frame of 0.016 seconds covers 0.16 of the remaining way. The clamp makes a
    // frame longer than 0.1 seconds land on the target instead of passing it.
    float k = std::clamp(time().deltaTime * speed, 0.0f, 1.0f);
    engine::Transform& hero = character->transform();
    engine::Transform& goal = target->transform();
    hero.setPosition(engine::mathf::lerp(hero.position(), goal.position(), k));
    hero.setLocalScale(engine::mathf::lerp(hero.localScale(), goal.localScale(), k));
}

} // namespace zubo
