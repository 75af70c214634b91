/*
 * Increment and SetCounter both end in CheckLimit, which raises the event on reaching the limit
 * and then stays quiet until Reset.
 */
#include "level/triggers/counter.h"

namespace zubo {

ENGINE_TYPE(Counter, engine::Component) {
    type.field("counterLimit", &Counter::counterLimit);
    type.field("counter", &Counter::counter);
    type.field("completed", &Counter::completed);
    type.field("m_onComplete", &Counter::m_onComplete);
    type.operation("Increment", &Counter::Increment);
    type.operation("Decrement", &Counter::Decrement);
    type.operation("Reset", &Counter::Reset);
    type.operation("SetCounter", &Counter::SetCounter);
}

void Counter::Increment() {
    ++counter;
    CheckLimit();
}

void Counter::Decrement() {
    if (counter > 0) --counter;
}

void Counter::Reset() {
    counter = 0;
    completed = false;
}

void Counter::SetCounter(int value) {
    counter = value;
    CheckLimit();
}

void Counter::CheckLimit() {
    // With a limit of 3, a count of 3 raises; 4, or falling to 2 and returning, does not.
    if (counter < counterLimit || completed) return;
    // Set before raising, so a listener that increments cannot raise it twice.
    completed = true;
    m_onComplete.raise();
}

} // namespace zubo
