/*
 * Raises a list of events one after another in a coroutine, each after its own wait. Trigger
 * restarts the chain from the top, stopping one in progress, and a looping chain calls Trigger
 * again at its end.
 */
#include "level/triggers/events_trigger.h"

namespace zubo {

void EventsTriggerItem::describe(engine::StructFields<EventsTriggerItem>& f) {
    f("delay", &EventsTriggerItem::delay);
    f("waitForEndOfFrame", &EventsTriggerItem::waitForEndOfFrame);
    f("m_onTrigger", &EventsTriggerItem::m_onTrigger);
}

ENGINE_TYPE(EventsTrigger, engine::Component) {
    type.field("triggerOnAwake", &EventsTrigger::triggerOnAwake);
    type.field("loop", &EventsTrigger::loop);
    type.field("events", &EventsTrigger::events);
    type.field("isPaused", &EventsTrigger::isPaused);
    type.operation("Trigger", &EventsTrigger::Trigger);
    type.operation("Deactivate", &EventsTrigger::Deactivate);
    type.operation("Pause", &EventsTrigger::Pause);
}

void EventsTrigger::frame() {
    // The automatic trigger waits for the first frame and happens once.
    if (m_Awaked) return;
    m_Awaked = true;
    if (triggerOnAwake) Trigger();
}

void EventsTrigger::Trigger() {
    if (lastRoutine) {
        lastRoutine.stop();
        lastRoutine = {};
    }
    lastRoutine = run(chain());
}

void EventsTrigger::Deactivate() {
    lastRoutine.stop();
    lastRoutine = {};
}

bool EventsTrigger::hasItems() const {
    for (auto& item : events)
        if (item) return true;
    return false;
}

engine::Routine EventsTrigger::chain() {
    // A list of nothing but empty entries counts as empty: a looping chain must still let a frame pass.
    if (!hasItems()) {
        lastRoutine = {};
        co_await engine::nextFrame();
    }
    // A copy: a listener may edit the list while the chain runs.
    auto items = events;
    for (auto& item : items) {
        if (!item) continue;
        item->parentEventTrigger = this;
        co_await runItem(item);
    }
    // Cleared before looping, because Trigger would otherwise stop the very routine that is
    // calling it.
    lastRoutine = {};
    if (loop) Trigger();
}

engine::Routine EventsTrigger::runItem(std::shared_ptr<EventsTriggerItem> item) {
    // The end-of-frame wait takes precedence, and the delay is then ignored.
    if (item->waitForEndOfFrame)
        co_await engine::endOfFrame();
    else if (item->delay > 0)
        co_await engine::seconds(item->delay);
    // Checked only after the wait, so a pause does not stretch the delay: with a delay of 2,
    // pausing at 1 and resuming at 5 raises at about 5.
    while (item->parentEventTrigger && item->parentEventTrigger->isPaused)
        co_await engine::endOfFrame();
    item->m_onTrigger.raise();
    // Costs each item a frame, so a loop of items without delay cannot spin forever within one.
    co_await engine::nextFrame();
}

} // namespace zubo
