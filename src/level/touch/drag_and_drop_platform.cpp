/*
 * Each frame of a held drag follows the pointer, then either looks for a slot near it or checks
 * whether it has left the current one, and pulls the platform only while no slot holds it. Drop
 * and Take update the slot and this object together and stamp the time, which tooSoon compares for
 * both. The platform and its slot therefore refer to each other from a drop until the take.
 */
#include "level/touch/drag_and_drop_platform.h"

#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "hero/input/player_input.h"
#include "level/platforms/core_platform.h"
#include "level/touch/drop_slot.h"

#include <glm/geometric.hpp>

namespace zubo {

namespace {
constexpr float snapSeconds = 0.1f;
}

ENGINE_TYPE(DragAndDropPlatform, PlatformDrag) {
    type.field("dropSlots", &DragAndDropPlatform::dropSlots);
    type.field("dropSlot", &DragAndDropPlatform::dropSlot);
    type.field("tweenToDrop", &DragAndDropPlatform::tweenToDrop);
    type.field("dropDistanceTolerance", &DragAndDropPlatform::dropDistanceTolerance);
    type.field("takeDistanceTolerance", &DragAndDropPlatform::takeDistanceTolerance);
    type.field("onDropped", &DragAndDropPlatform::onDropped);
    type.field("onTaken", &DragAndDropPlatform::onTaken);
    type.field("onDragBegin", &DragAndDropPlatform::onDragBegin);
    type.field("minDragAndDropTime", &DragAndDropPlatform::minDragAndDropTime);
    type.operation("Drop", &DragAndDropPlatform::Drop);
    type.operation("Take", &DragAndDropPlatform::Take);
    type.operation("CheckTaken", &DragAndDropPlatform::CheckTaken);
}

float DragAndDropPlatform::now() const {
    return float(time().realtimeSinceStartup);
}

bool DragAndDropPlatform::tooSoon() const {
    // With a minimum of 0.25, a drop at 10 s refuses takes and further drops until 10.25 s.
    return now() - lastDragAndDropTime < minDragAndDropTime;
}

void DragAndDropPlatform::dragBegan() {
    droppedWhileDragged = false;
    onDragBegin.raise();
}

void DragAndDropPlatform::frame() {
    if (!held()) return;
    followPointer();
    if (dropSlots.empty()) return;
    if (!dropSlot)
        dropNearFinger();
    else if (!PlayerInput::focusable() || !droppedWhileDragged)
        CheckTaken(worldDragPosition);
    // Tested again because the calls above may have changed the slot: after a take the pull
    // resumes in this same frame, and after a drop it is left out.
    if (held() && !dropSlot) {
        platformPosition = platform->position();
        pull(engine::Time::fixedStep);
    }
}

void DragAndDropPlatform::dropNearFinger() {
    // Every slot in reach is offered; after the first accepted one the time guard refuses the rest.
    for (auto& slot : dropSlots) {
        // A slot that already holds an object is passed over, so nothing is pushed out of it.
        if (!slot || slot->filledDroppable) continue;
        if (glm::distance(slot->transform().position2D(), worldDragPosition) < dropDistanceTolerance)
            Drop(slot.get());
    }
}

void DragAndDropPlatform::Drop(DragAndDropSlot* slot) {
    if (!slot) throw engine::MissingReference("a drop into no slot");
    // Refused before anything changes, so an early call leaves the slot, the velocity and the
    // events untouched.
    if (tooSoon()) return;
    dropSlot = slot;
    slot->Drop(this);
    // Both velocities are cleared, or the speed from the drag would carry on against the snap.
    platform->setVelocity(glm::vec2(0));
    worldVelocity = glm::vec2(0);
    droppedWhileDragged = true;
    lastDragAndDropTime = now();
    engine::Object& moved = platform->object();
    // The slot gives x and y, while z is kept so the depth does not change.
    glm::vec3 to(slot->transform().position2D(), transform().position().z);
    if (tweenToDrop)
        snap_.start(*this, moved, to, snapSeconds);
    else
        moved.transform().setPosition(to);
    onDropped.raise();
}

void DragAndDropPlatform::CheckTaken(glm::vec2 mousePosition) {
    if (!dropSlot) return;
    // The default take distance of 0.2 exceeds the drop distance of 0.1, so a pointer 0.15 away
    // causes neither and the object does not flicker in and out.
    if (glm::distance(mousePosition, dropSlot->transform().position2D()) > takeDistanceTolerance) Take();
}

void DragAndDropPlatform::Take() {
    if (tooSoon() || !dropSlot) return;
    // The slot is emptied first, since it is reached through the reference cleared next.
    dropSlot->Take();
    dropSlot = nullptr;
    lastDragAndDropTime = now();
    onTaken.raise();
}

} // namespace zubo
