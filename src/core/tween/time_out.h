#pragma once
// Calls an action once a number of seconds of real time have passed, from code that has no object of its
// own. The "TimeOut" object it makes is an ordinary scene object: a scene change takes it away, action and
// all.

#include "engine/scene/component.h"

#include <functional>

namespace zubo {

class TimeOut : public engine::Component {
public:
    std::function<void()> onTimeOut;
    float duration = 10; ///< real seconds
    double lastRealtime = 0;

    /// Makes the "TimeOut" object; the wait starts now.
    static TimeOut* SetTimeOut(std::function<void()> onTimeOut, float duration);

    void wake() override;
    void frame() override;
    void destroy() override;
};

} // namespace zubo
