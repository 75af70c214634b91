#pragma once
// Counts calls up to a limit and reports reaching it once, until it is reset.

#include "engine/scene/component.h"

namespace zubo {

class Counter : public engine::Component {
public:
    using TriggerEvent = engine::Event<>;

    int counterLimit = 3;
    int counter = 0;
    bool completed = false;
    TriggerEvent m_onComplete;

    TriggerEvent& onComplete() { return m_onComplete; }

    void Increment();
    /// Never below 0; it neither checks the limit nor clears `completed`.
    void Decrement();
    void Reset();
    void SetCounter(int value);

private:
    void CheckLimit();
};

} // namespace zubo
