/*
 * Keeps one list of conditions and judges the puzzle from their flags when CheckCompletion is
 * called. The conditions drive it: on an attempt, a condition asks CheckCondition for permission,
 * sets its flag and then normally calls CheckCompletion. In ordered mode orderIndex marks how far
 * down the list completions are accepted, and a successful check advances it until the last entry.
 * Listed conditions point back to their checker, and adding or removing one updates both sides.
 */
#include "puzzles/conditions/condition_checker.h"

#include "engine/base/log.h"
#include "engine/base/mathf.h"
#include "puzzles/conditions/condition.h"

#include <algorithm>

namespace zubo {

ENGINE_TYPE(ConditionChecker, engine::Component) {
    type.field("findSlotsInChildrens", &ConditionChecker::findSlotsInChildrens);
    type.field("customConditions", &ConditionChecker::customConditions);
    type.field("orderDependent", &ConditionChecker::orderDependent);
    type.field("orderIndex", &ConditionChecker::orderIndex);
    type.field("completed", &ConditionChecker::completed);
    type.field("m_onComplete", &ConditionChecker::m_onComplete);
    type.field("m_onOrderProgress", &ConditionChecker::m_onOrderProgress);
    type.field("m_onOrderReset", &ConditionChecker::m_onOrderReset);
    type.field("m_onUncomplete", &ConditionChecker::m_onUncomplete);
    type.operation("CheckCompletion", &ConditionChecker::CheckCompletion);
    type.operation("AddCondition", &ConditionChecker::AddCondition);
    type.operation("RemoveCondition", &ConditionChecker::RemoveCondition);
    type.operation("ClearConditions", &ConditionChecker::ClearConditions);
    type.operation("UpdateConditions", &ConditionChecker::UpdateConditions);
    type.operation("UncompleteAllConditions", &ConditionChecker::UncompleteAllConditions);
}

void ConditionChecker::wake() {
    if (findSlotsInChildrens)
        for (Condition* c : object().componentsInChildren<Condition>(true))
            if (activeBelowThis(c->object())) customConditions.emplace_back(c);
    // Fills the list that the checks use. Entries already in customConditions come before the ones
    // found above, and in ordered mode this is the order required.
    for (auto& c : customConditions)
        AddCondition(c.get());
    if (conditions.empty()) engine::log::warning("{}: The jigsaw is empty. Setup some slots.", describe());
}

bool ConditionChecker::activeBelowThis(const engine::Object& o) const {
    // Children wake after this object, so their hierarchy flag is not set yet: read their own flags.
    for (const engine::Object* at = &o; at && at != &object(); at = at->parent())
        if (!at->activeSelf()) return false;
    return true;
}

int ConditionChecker::firstIncomplete(int last) const {
    // Destroyed entries are passed over and so count as complete; an empty list gives -1 too.
    int end = std::min(last, int(conditions.size()) - 1);
    for (int i = 0; i <= end; ++i)
        if (Condition* c = conditions[size_t(i)].get(); c && !c->completed()) return i;
    return -1;
}

bool ConditionChecker::CheckCondition(Condition* condition) const {
    if (!condition) return false;
    if (!orderDependent)
        return std::any_of(conditions.begin(), conditions.end(),
                           [&](auto& c) { return c.get() == condition; });
    // Unlike the branch above, this one does not accept a condition that is already complete.
    int end = std::min(orderIndex, int(conditions.size()) - 1);
    for (int i = 0; i <= end; ++i)
        if (Condition* c = conditions[size_t(i)].get(); c && !c->completed() && c == condition) return true;
    return false;
}

void ConditionChecker::CheckCompletion() {
    // Changes made while disabled are not judged until the next call.
    if (!activeAndEnabled()) return;
    if (orderDependent)
        checkOrdered();
    else
        checkAnyOrder();
}

void ConditionChecker::checkOrdered() {
    // The due condition must be complete at every call. Once the first of three is accepted the
    // index is 1, and another call before the second is complete resets the puzzle.
    if (firstIncomplete(orderIndex) >= 0) {
        UncompleteAllConditions();
        m_onOrderReset.raise();
        orderIndex = 0;
        if (completed) becomeUncompleted();
        return;
    }
    int count = int(conditions.size());
    // Three conditions report 1/3 and 2/3; the third raises the completion event instead, and the
    // index stays at 2.
    if (orderIndex + 1 < count) {
        ++orderIndex;
        m_onOrderProgress.raise(engine::mathf::clamp01(float(orderIndex) / float(count)));
        return;
    }
    completed = true;
    m_onComplete.raise();
}

void ConditionChecker::checkAnyOrder() {
    if (firstIncomplete(int(conditions.size()) - 1) >= 0) {
        if (completed) becomeUncompleted();
        return;
    }
    // The old value is not tested, so each further check of a solved puzzle raises the event
    // again.
    completed = true;
    m_onComplete.raise();
}

void ConditionChecker::becomeUncompleted() {
    completed = false;
    m_onUncomplete.raise();
}

void ConditionChecker::AddCondition(Condition* condition) {
    if (!condition) return;
    condition->SetConditionChecker(this);
    conditions.emplace_back(condition);
}

void ConditionChecker::RemoveCondition(Condition* condition) {
    if (!condition) return;
    auto it =
        std::find_if(conditions.begin(), conditions.end(), [&](auto& c) { return c.get() == condition; });
    // A condition outside this list keeps its checker. Removal changes neither orderIndex nor
    // completed and does not judge the puzzle again.
    if (it == conditions.end()) return;
    condition->SetConditionChecker(nullptr);
    conditions.erase(it);
}

void ConditionChecker::ClearConditions() {
    // Destroyed entries are dropped too; they have no checker left to clear.
    for (auto& c : conditions)
        if (c) c->SetConditionChecker(nullptr);
    conditions.clear();
}

void ConditionChecker::UpdateConditions() {
    for (auto& c : conditions)
        if (c) c->SetConditionChecker(this);
}

void ConditionChecker::UncompleteAllConditions() {
    orderIndex = 0;
    // Uncomplete raises events and can call back into the checker, so the walk uses a copy that
    // changes to the list cannot disturb.
    auto list = conditions;
    for (auto& c : list)
        if (c && c->completed()) c->Uncomplete();
}

} // namespace zubo
