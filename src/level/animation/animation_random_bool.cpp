/*
 * Alternates an animator bool between two deadlines in game time: reset() clears the bool and
 * draws the next time to set it, and frame() acts when a deadline has passed.
 */
#include "level/animation/animation_random_bool.h"

#include "engine/scene/world.h"

#include "engine/scene/time.h"

#include "engine/base/mathf.h"
#include "engine/host/host.h"

namespace zubo {

ENGINE_TYPE(AnimationRandomBool, engine::Component) {
    using A = AnimationRandomBool;
    type.field("m_BoolName", &A::m_BoolName);
    type.field("m_MinTimeToTrueSec", &A::m_MinTimeToTrueSec);
    type.field("m_MaxTimeToTrueSec", &A::m_MaxTimeToTrueSec);
    type.field("m_TrueDelaySec", &A::m_TrueDelaySec);
}

void AnimationRandomBool::wake() {
    m_Animator = component<engine::Animator>();
}

void AnimationRandomBool::start() {
    reset();
}

void AnimationRandomBool::reset() {
    m_Animator->setBool(m_BoolName, false);
    // With limits 2 and 5, a reset at time 10 that draws 3 sets the bool at 13. A true delay of
    // 0.2 then brings the next reset at 13.2.
    m_TimeToTrue = time().time + engine::mathf::randomRange(world().host().random(), m_MinTimeToTrueSec,
                                                            m_MaxTimeToTrueSec);
    m_TimeToFalse = 0;
}

void AnimationRandomBool::frame() {
    float now = time().time;
    if (m_TimeToFalse != 0 && now >= m_TimeToFalse) {
        reset();
    } else if (now >= m_TimeToTrue && m_TimeToFalse == 0) {
        m_Animator->setBool(m_BoolName, true);
        m_TimeToFalse = now + m_TrueDelaySec;
    }
}

} // namespace zubo
