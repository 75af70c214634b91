#pragma once
// A timed chain of events: each item waits its delay, holds while the chain is paused, raises its event and
// lets one frame pass before the next. Triggering again restarts the chain from the first item.

#include "engine/scene/component.h"
#include "level/triggers/events_trigger_item.h"

#include <memory>
#include <vector>

namespace zubo {

class EventsTrigger : public engine::Component {
public:
    bool triggerOnAwake = false;
    bool loop = false;
    std::vector<std::shared_ptr<EventsTriggerItem>> events;
    engine::RoutineHandle lastRoutine;
    bool isPaused = false;
    bool m_Awaked = false;

    /// Stops a running chain and starts a new one; its first item may fire inside this call.
    void Trigger();
    void Deactivate();
    void Pause(bool paused) { isPaused = paused; }

    void frame() override;

private:
    bool hasItems() const;
    engine::Routine chain();
    engine::Routine runItem(std::shared_ptr<EventsTriggerItem> item);
};

} // namespace zubo
