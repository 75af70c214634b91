/*
 * Registers the toggle and picks the call by the condition's state at that moment.
 */
#include "puzzles/conditions/condition_toggle.h"

#include "puzzles/conditions/condition.h"

namespace zubo {

ENGINE_TYPE(ConditionToggle, engine::Component) {
    type.field("condition", &ConditionToggle::condition);
    type.operation("Toggle", &ConditionToggle::Toggle);
}

void ConditionToggle::Toggle() {
    // `condition` must be set. If the condition ignores `Complete`, it stays incomplete and the
    // next toggle tries again.
    if (condition->completed())
        condition->Uncomplete();
    else
        condition->Complete();
}

} // namespace zubo
