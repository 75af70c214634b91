/*
 * While free, looks through the slots each frame and drops into the first empty one in reach;
 * while in a slot, checks whether it has moved out of reach. Drop and Take keep this object and
 * the slot in step, and each raises its event last, once both are updated.
 */
#include "level/touch/droppable.h"

#include "engine/scene/transform.h"
#include "level/touch/drag_platform.h"
#include "level/touch/drop_slot.h"

#include <glm/geometric.hpp>

namespace zubo {

namespace {
constexpr float snapSeconds = 0.25f;
}

ENGINE_TYPE(Droppable, engine::Component) {
    type.field("dropSlots", &Droppable::dropSlots);
    type.field("distanceTolerance", &Droppable::distanceTolerance);
    type.field("tweenToDrop", &Droppable::tweenToDrop);
    type.field("blockDropOnAwake", &Droppable::blockDropOnAwake);
    type.field("disableAutoCheckTake", &Droppable::disableAutoCheckTake);
    type.field("dropSlot", &Droppable::dropSlot);
    type.field("onDropped", &Droppable::onDropped);
    type.field("onTaken", &Droppable::onTaken);
    type.operation("BlockDrop", &Droppable::BlockDrop);
    type.operation("Drop", &Droppable::Drop);
    type.operation("Take", &Droppable::Take);
    type.operation("CheckTaken", &Droppable::CheckTaken);
}

void Droppable::wake() {
    blockDrop = blockDropOnAwake;
}

glm::vec2 Droppable::referencePoint() const {
    // During a drag the platform lags behind the pointer, so the pointer decides which slot is
    // meant.
    return dragPlatform ? dragPlatform->worldDragPosition : transform().position2D();
}

void Droppable::frame() {
    // Blocking also suspends the automatic take check, so an object already in a slot is not
    // released from here.
    if (dropSlots.empty() || blockDrop) return;
    if (!dropSlot) {
        glm::vec2 reference = referencePoint();
        for (auto& slot : dropSlots) {
            if (!slot || slot->filledDroppable) continue;
            if (glm::distance(slot->transform().position2D(), reference) < distanceTolerance) {
                Drop(slot.get());
                // One drop ends the search; otherwise a second slot in reach would be filled by
                // the same object.
                return;
            }
        }
        return;
    }
    // While it snaps in, its own position still lags behind the slot.
    if (!disableAutoCheckTake && !snap_.running()) CheckTaken(transform().position2D());
}

void Droppable::Drop(DropSlot* slot) {
    if (!slot) throw engine::MissingReference("a drop into no slot");
    dropSlot = slot;
    slot->Drop(this);
    glm::vec3 to(slot->transform().position2D(), transform().position().z);
    if (tweenToDrop)
        snap_.start(*this, object(), to, snapSeconds);
    else
        transform().setPosition(to);
    onDropped.raise();
}

void Droppable::CheckTaken(glm::vec2 mousePosition) {
    if (!dropSlot) return;
    // Both tests are strict: with a tolerance of 0.2, a distance of 0.19 drops, 0.21 takes, and
    // exactly 0.2 does neither.
    if (glm::distance(mousePosition, dropSlot->transform().position2D()) > distanceTolerance) Take();
}

void Droppable::Take() {
    if (!dropSlot) return;
    // A snap still running would go on moving the object to the slot it has just left.
    snap_.stop();
    dropSlot->Take();
    dropSlot = nullptr;
    onTaken.raise();
}

} // namespace zubo
