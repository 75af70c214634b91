/*
 * Lets the condition complete only when the slot's piece and the wanted piece belong to the same
 * object. `checkComplete` goes through the overridden `Complete`, so scene events and direct calls
 * meet the same test.
 */
#include "puzzles/conditions/slot_content_condition.h"

#include "level/touch/drop_slot.h"
#include "level/touch/droppable.h"

namespace zubo {

ENGINE_TYPE(SlotContentCondition, Condition) {
    type.field("m_DropSlot", &SlotContentCondition::m_DropSlot);
    type.field("m_CorrectDroppable", &SlotContentCondition::m_CorrectDroppable);
    type.operation("checkComplete", &SlotContentCondition::checkComplete);
}

namespace {

// Maps a missing droppable to null, so either side of the comparison may be absent.
const engine::Object* objectOf(const Droppable* droppable) {
    return droppable ? &droppable->object() : nullptr;
}

} // namespace

bool SlotContentCondition::holdsCorrectPiece() const {
    // Compared by object, so an empty slot matches when no piece is named.
    return objectOf(m_DropSlot->filledDroppable.get()) == objectOf(m_CorrectDroppable.get());
}

void SlotContentCondition::Complete() {
    if (holdsCorrectPiece()) Condition::Complete();
}

void SlotContentCondition::Uncomplete() {
    Condition::Uncomplete();
}

} // namespace zubo
