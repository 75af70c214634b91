/*
 * Runs a delayed action from a temporary object: SetTimeOut builds it, wake stamps the real time,
 * and frame compares against that stamp until the wait is over, then calls the action and removes
 * the object.
 */
#include "core/tween/time_out.h"

#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace zubo {

ENGINE_TYPE(TimeOut, engine::Component) {
    type.field("duration", &TimeOut::duration);
}

TimeOut* TimeOut::SetTimeOut(std::function<void()> onTimeOut, float duration) {
    engine::Object& holder = engine::world().create("TimeOut");
    holder.setActive(false);
    auto& timeOut = holder.add<TimeOut>();
    timeOut.onTimeOut = std::move(onTimeOut);
    timeOut.duration = duration;
    // Waking stamps the start, so the action and duration are in place first.
    holder.setActive(true);
    return &timeOut;
}

void TimeOut::wake() {
    lastRealtime = time().realtimeSinceStartup;
}

void TimeOut::frame() {
    // Stamped at 5 with a duration of 10, it fires in the first frame at 15 or later.
    if (time().realtimeSinceStartup - lastRealtime < duration) return;
    // Runs a copy, so the action may clear or replace onTimeOut while it runs.
    if (auto action = onTimeOut) action();
    object().setActive(false);
    engine::destroy(&object());
}

void TimeOut::destroy() {
    onTimeOut = nullptr;
}

} // namespace zubo
