#pragma once
// A one-shot event after a number of seconds of game time, started from a scene event. Pausing the game
// (time scale 0) holds it.

#include "engine/scene/component.h"

namespace zubo {

class Timer : public engine::Component {
public:
    float m_Seconds = 1;
    /// Game time at which to fire; 0 when not running.
    float m_EndTime = 0;
    engine::Event<> m_onComplete;

    engine::Event<>& onComplete() { return m_onComplete; }

    /// Starts (or restarts) the wait of `m_Seconds`.
    void startTimer();
    /// Cancels a running wait.
    void Reset();
    /// The wait of the next start.
    void SetTime(float seconds);

    void frame() override;
};

} // namespace zubo
