/*
 * Compares the position in each frame with the one before and turns the difference into a state
 * and a facing. A change of state goes through setState(), which starts a random clip, while
 * frame() sets the facing anew each time from the scale recorded in start().
 */
#include "level/movers/moving_npc.h"

#include "core/scene/scene_manager.h"
#include "engine/base/mathf.h"
#include "engine/host/host.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "hero/controller/zbo_character_controller.h"

#include <glm/geometric.hpp>

namespace zubo {

namespace {
/// Closer than this (squared) counts as the same place.
constexpr float samePlaceSquared = 1e-10f;
} // namespace

std::array<std::pair<const char*, MovingNPC::STATE>, 3> enumNames(MovingNPC::STATE) {
    return {{{"NONE", MovingNPC::STATE::NONE},
             {"IDLE", MovingNPC::STATE::IDLE},
             {"MOVE", MovingNPC::STATE::MOVE}}};
}

ENGINE_TYPE(MovingNPC, engine::Component) {
    type.field("animator", &MovingNPC::animator);
    type.field("idle", &MovingNPC::idle);
    type.field("move", &MovingNPC::move);
    type.field("crossfade", &MovingNPC::crossfade);
    type.property("state", &MovingNPC::state, &MovingNPC::setState);
}

void MovingNPC::setState(STATE s) {
    // A repeated state ends here, so frame() can ask for the same state again and again without
    // restarting its clip.
    if (s == _state) return;
    _state = s;
    switch (s) {
    case STATE::NONE:
        animator->setEnabled(false);
        break;
    case STATE::IDLE:
        playRandom(idle);
        break;
    case STATE::MOVE:
        playRandom(move);
        break;
    }
}

void MovingNPC::playRandom(const std::vector<engine::Ref<engine::AnimationClip>>& clips) {
    if (clips.empty()) throw engine::MissingReference("a walking character without clips for its state");
    float pick = engine::mathf::randomRange(world().host().random(), 0.0f, 1.0f);
    // The factor size - 1 keeps the index in range: with three clips a pick of 0.6 gives 1.2,
    // which rounds to 1.
    int index = engine::mathf::roundToInt(pick * float(clips.size() - 1));
    animator->setEnabled(true);
    animator->crossFade(clips.at(size_t(index))->name(), crossfade);
}

void MovingNPC::start() {
    localScale = transform().localScale();
    if (auto* hero = SceneManager::GetPlayer()) characterTransform = &hero->object();
}

void MovingNPC::enable() {
    // Without this, a character moved while disabled would count as walking in its first frame.
    lastPosition = transform().position();
    setState(STATE::IDLE);
}

void MovingNPC::face(float towardX) {
    float sign = towardX >= 0 ? 1.0f : -1.0f;
    // Built from the recorded scale, so flips do not add up: a width of 2 becomes -2 towards +x
    // and 2 towards -x.
    transform().setLocalScale({-(localScale.x * sign), localScale.y, localScale.z});
}

void MovingNPC::frame() {
    glm::vec3 at = transform().position();
    glm::vec3 moved = at - lastPosition;
    if (glm::dot(moved, moved) < samePlaceSquared) {
        setState(STATE::IDLE);
        face(characterTransform->transform().position().x - at.x);
    } else {
        setState(STATE::MOVE);
        face(at.x - lastPosition.x);
    }
    lastPosition = at;
}

} // namespace zubo
