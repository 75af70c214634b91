/*
 * Two slot types with the same bookkeeping for two kinds of dragged object. The object calls Drop
 * and Take here while it changes its own slot reference; a slot never reaches back to the object.
 */
#include "level/touch/drop_slot.h"

#include "level/touch/drag_and_drop_platform.h"
#include "level/touch/droppable.h"

namespace zubo {

ENGINE_TYPE(DropSlot, engine::Component) {
    type.field("filledDroppable", &DropSlot::filledDroppable);
    type.field("onFilled", &DropSlot::onFilled);
    type.field("onUnFilled", &DropSlot::onUnFilled);
    type.operation("Take", &DropSlot::Take);
}

void DropSlot::Drop(Droppable* droppable) {
    // Stored before the event, so listeners already see the new occupant.
    filledDroppable = droppable;
    onFilled.raise();
}

void DropSlot::Take() {
    // Emptying an empty slot does nothing, so onUnFilled is raised only when an object was held.
    if (!filledDroppable) return;
    filledDroppable = nullptr;
    onUnFilled.raise();
}

ENGINE_TYPE(DragAndDropSlot, engine::Component) {
    type.field("filledDroppable", &DragAndDropSlot::filledDroppable);
    type.field("onFilled", &DragAndDropSlot::onFilled);
    type.field("onUnFilled", &DragAndDropSlot::onUnFilled);
    type.operation("Take", &DragAndDropSlot::Take);
}

void DragAndDropSlot::Drop(DragAndDropPlatform* droppable) {
    filledDroppable = droppable;
    onFilled.raise();
}

void DragAndDropSlot::Take() {
    if (!filledDroppable) return;
    filledDroppable = nullptr;
    onUnFilled.raise();
}

} // namespace zubo
