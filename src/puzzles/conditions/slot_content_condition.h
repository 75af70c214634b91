#pragma once
// A condition that holds while a drop slot has the right piece in it: completing it is ignored while the
// slot holds anything else. Scenes bind `checkComplete` to the slot's filled event.

#include "puzzles/conditions/condition.h"

namespace zubo {

class DropSlot;
class Droppable;

class SlotContentCondition : public Condition {
public:
    engine::Ref<DropSlot> m_DropSlot;
    /// The piece that belongs in the slot; none means the slot must be empty.
    engine::Ref<Droppable> m_CorrectDroppable;

    void Complete() override;
    void Uncomplete() override;
    void checkComplete() { Complete(); }

private:
    bool holdsCorrectPiece() const;
};

} // namespace zubo
