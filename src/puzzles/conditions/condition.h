#pragma once
// One fact of a puzzle (a slot holds the right piece, a lever is down) that level objects complete and
// uncomplete. With a checker, completing asks the checker whether it is accepted now.

#include "engine/scene/component.h"

namespace zubo {

class ConditionChecker;

class Condition : public engine::Component {
public:
    using TriggerEvent = engine::Event<>;

    /// Seconds of real time; attempts closer together than this are dropped (against double triggers).
    float minCompleteTime = 0;
    /// Real time since start-up of the last attempt that passed the time guard.
    float lastCompleteTime = 0;
    bool m_DisableCheckerCheckOnComplete = false;
    bool m_DisableCheckerCheckOnUncomplete = true;
    engine::Ref<ConditionChecker> _conditionChecker;
    bool _completed = false;
    TriggerEvent m_onComplete;
    TriggerEvent m_onUncomplete;
    TriggerEvent m_onBlocked;

    bool completed() const { return _completed; }
    ConditionChecker* conditionChecker() const;
    void SetConditionChecker(ConditionChecker* checker);
    TriggerEvent& onComplete() { return m_onComplete; }
    TriggerEvent& onUncomplete() { return m_onUncomplete; }
    TriggerEvent& onBlocked() { return m_onBlocked; }

    virtual void Complete();
    virtual void Uncomplete();

private:
    float now() const;
    void accept();
    void refuse();
};

} // namespace zubo
