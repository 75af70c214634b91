/*
 * Keeps one deadline in game time, which startTimer sets and frame checks, with 0 meaning idle.
 */
#include "core/tween/timer.h"

#include "engine/scene/time.h"

namespace zubo {

ENGINE_TYPE(Timer, engine::Component) {
    type.field("m_Seconds", &Timer::m_Seconds);
    type.field("m_EndTime", &Timer::m_EndTime);
    type.field("m_onComplete", &Timer::m_onComplete);
    type.operation("startTimer", &Timer::startTimer);
    type.operation("Reset", &Timer::Reset);
    type.operation("SetTime", &Timer::SetTime);
}

void Timer::startTimer() {
    m_EndTime = time().time + m_Seconds;
}

void Timer::Reset() {
    m_EndTime = 0;
}

void Timer::SetTime(float seconds) {
    m_Seconds = seconds;
}

void Timer::frame() {
    // Started at 30 with 1 second, it fires in the first frame past 31.
    if (m_EndTime > 0 && m_EndTime < time().time) {
        // Cleared before raising, so a listener may call startTimer again.
        m_EndTime = 0;
        m_onComplete.raise();
    }
}

} // namespace zubo
