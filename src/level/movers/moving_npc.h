#pragma once
// Picks the animation of a walking character that is not the hero: a random walk clip while it moves,
// facing its travel, and a random idle clip while it stands, facing the hero. Its artwork faces -x.

#include "engine/animation/animator.h"
#include "engine/scene/component.h"

#include <glm/vec3.hpp>

#include <vector>

namespace zubo {

class MovingNPC : public engine::Component {
public:
    enum class STATE { NONE = 0, IDLE = 1, MOVE = 2 };

    engine::Ref<engine::Animator> animator;
    std::vector<engine::Ref<engine::AnimationClip>> idle, move;
    float crossfade = 0.2f; ///< share of the state's length
    glm::vec3 localScale{1};
    engine::Ref<engine::Object> characterTransform;
    STATE _state = STATE::NONE;
    glm::vec3 lastPosition{0};

    STATE state() const { return _state; }
    void setState(STATE s);

    void start() override;
    void enable() override;
    void frame() override;

private:
    void playRandom(const std::vector<engine::Ref<engine::AnimationClip>>& clips);
    void face(float towardX);
};

std::array<std::pair<const char*, MovingNPC::STATE>, 3> enumNames(MovingNPC::STATE);

} // namespace zubo
