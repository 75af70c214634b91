/*
 * Turns attempts to complete a condition into accepted or refused outcomes, each with its event.
 * Complete drops attempts that come too soon, asks the checker if there is one, and passes on to
 * accept or refuse. These two and Uncomplete change the flag and may have the checker judge the
 * whole puzzle from it.
 */
#include "puzzles/conditions/condition.h"

#include "engine/scene/time.h"
#include "puzzles/conditions/condition_checker.h"

namespace zubo {

ENGINE_TYPE(Condition, engine::Component) {
    type.field("minCompleteTime", &Condition::minCompleteTime);
    type.field("lastCompleteTime", &Condition::lastCompleteTime);
    type.field("m_DisableCheckerCheckOnComplete", &Condition::m_DisableCheckerCheckOnComplete);
    type.field("m_DisableCheckerCheckOnUncomplete", &Condition::m_DisableCheckerCheckOnUncomplete);
    type.field("_conditionChecker", &Condition::_conditionChecker);
    type.field("m_onComplete", &Condition::m_onComplete);
    type.field("m_onUncomplete", &Condition::m_onUncomplete);
    type.field("m_onBlocked", &Condition::m_onBlocked);
    type.operation("Complete", &Condition::Complete);
    type.operation("Uncomplete", &Condition::Uncomplete);
    type.operation("SetConditionChecker", &Condition::SetConditionChecker);
}

ConditionChecker* Condition::conditionChecker() const {
    return _conditionChecker.get();
}

void Condition::SetConditionChecker(ConditionChecker* checker) {
    _conditionChecker = checker;
}

float Condition::now() const {
    return float(time().realtimeSinceStartup);
}

void Condition::Complete() {
    float t = now();
    // With a minimum of 0.5, attempts at 10.0 and 10.6 pass, and one at 10.3 is dropped without
    // moving the timer. A refused attempt does move it.
    if (t - lastCompleteTime < minCompleteTime) return;
    lastCompleteTime = t;
    ConditionChecker* checker = conditionChecker();
    if (!checker || checker->CheckCondition(this))
        accept();
    else
        refuse();
}

void Condition::accept() {
    // Set before the checker runs, since CheckCompletion reads it.
    _completed = true;
    ConditionChecker* checker = conditionChecker();
    if (checker && !m_DisableCheckerCheckOnComplete) checker->CheckCompletion();
    m_onComplete.raise();
}

void Condition::refuse() {
    // The event goes out before the flag is cleared, so listeners still see the old state. The
    // check that follows ignores both disable flags; through it an out-of-turn attempt resets an
    // ordered puzzle.
    if (_completed)
        m_onUncomplete.raise();
    else
        m_onBlocked.raise();
    _completed = false;
    if (ConditionChecker* checker = conditionChecker()) checker->CheckCompletion();
}

void Condition::Uncomplete() {
    // Cleared first so that UncompleteAllConditions, if entered again through the checker, skips
    // this condition and the recursion ends.
    _completed = false;
    m_onUncomplete.raise();
    if (ConditionChecker* checker = conditionChecker(); checker && !m_DisableCheckerCheckOnUncomplete)
        checker->CheckCompletion();
}

} // namespace zubo
