#pragma once
// Decides when a puzzle is solved: complete when all its conditions are, in any order or in the order of
// its list. In order, a condition completed out of turn resets the whole puzzle.

#include "engine/scene/component.h"

#include <vector>

namespace zubo {

class Condition;

class ConditionChecker : public engine::Component {
public:
    using OnCompleteEvent = engine::Event<>;
    using OnOrderProgress = engine::Event<float>;
    using OnOrderReset = engine::Event<>;
    using OnUncomplete = engine::Event<>;

    /// At wake-up, also take the conditions on this object and its active children.
    bool findSlotsInChildrens = true;
    std::vector<engine::Ref<Condition>> customConditions;
    bool orderDependent = false;
    /// In order: the index of the condition due next.
    int orderIndex = 0;
    std::vector<engine::Ref<Condition>> conditions;
    bool completed = false;
    OnCompleteEvent m_onComplete;
    OnOrderProgress m_onOrderProgress; ///< 0..1
    OnOrderReset m_onOrderReset;
    OnUncomplete m_onUncomplete;

    OnCompleteEvent& onComplete() { return m_onComplete; }
    OnOrderProgress& onOrderProgress() { return m_onOrderProgress; }
    OnOrderReset& onOrderReset() { return m_onOrderReset; }
    OnUncomplete& onUncomplete() { return m_onUncomplete; }

    /// Whether a completion of this condition is accepted now.
    bool CheckCondition(Condition* condition) const;
    /// Re-evaluates the puzzle and raises its events; only while enabled and active.
    void CheckCompletion();
    void AddCondition(Condition* condition);
    void RemoveCondition(Condition* condition);
    void ClearConditions();
    void UpdateConditions();
    void UncompleteAllConditions();

    void wake() override;

private:
    bool activeBelowThis(const engine::Object& o) const;
    /// Index of the first live, incomplete entry among 0..last (bounded by the list), or -1.
    int firstIncomplete(int last) const;
    void checkOrdered();
    void checkAnyOrder();
    void becomeUncompleted();
};

} // namespace zubo
