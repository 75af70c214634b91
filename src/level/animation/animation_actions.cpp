/*
 * Finds actions by name and raises each match, either inside the call or from a routine that first
 * waits out the delay.
 */
#include "level/animation/animation_actions.h"

namespace zubo {

void AnimationAction::describe(engine::StructFields<AnimationAction>& f) {
    f("name", &AnimationAction::name);
    f("delay", &AnimationAction::delay);
    f("actionEvent", &AnimationAction::actionEvent);
}

ENGINE_TYPE(AnimationActions, engine::Component) {
    type.field("events", &AnimationActions::events);
    type.operation("InvokeAnimationAction", &AnimationActions::InvokeAnimationAction);
}

void AnimationActions::InvokeAnimationAction(std::string name) {
    for (size_t i = 0; i < events.size(); ++i) {
        if (events[i].name != name) continue;
        // A zero or negative delay raises the event before the call returns.
        if (events[i].delay <= 0)
            events[i].InvokeAnimationAction();
        else
            run(raiseLater(i));
    }
}

// Carries an index rather than a reference, and looks the entry up again after the wait.
engine::Routine AnimationActions::raiseLater(size_t index) {
    auto wait = engine::seconds(events[index].delay);
    co_await wait;
    engine::at(events, long(index)).InvokeAnimationAction();
}

} // namespace zubo
