#pragma once
// Sets a bool of the animator on its object true at random times of game time, for a while each time (a
// blink, a twitch).

#include "engine/animation/animator.h"
#include "engine/scene/component.h"

#include <string>

namespace zubo {

class AnimationRandomBool : public engine::Component {
public:
    std::string m_BoolName;
    float m_MinTimeToTrueSec = 0, m_MaxTimeToTrueSec = 0, m_TrueDelaySec = 0;
    engine::Ref<engine::Animator> m_Animator;
    float m_TimeToTrue = 0;  ///< game time
    float m_TimeToFalse = 0; ///< game time; 0 while no switch back is due

    void wake() override;
    void start() override;
    void frame() override;

private:
    void reset();
};

} // namespace zubo
