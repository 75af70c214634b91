/*
 * Moves a held platform in two parts: frame updates the pointer position and step, at the fixed
 * rate, pulls the platform toward it. When a droppable has a slot, step first lets it check the
 * pointer's distance. The last enabled input decides whether the touch offset applies.
 */
#include "level/touch/drag_platform.h"

#include "core/scene/scene_manager.h"
#include "engine/scene/time.h"
#include "hero/input/zbo_touch_with_gamepad_input.h"
#include "level/platforms/core_platform.h"
#include "level/touch/droppable.h"

namespace zubo {

ENGINE_TYPE(DragPlatform, PlatformDrag) {
    type.field("droppable", &DragPlatform::droppable);
    type.field("useDragOffsetOnMobile", &DragPlatform::useDragOffsetOnMobile);
    type.field("dragOffset", &DragPlatform::dragOffset);
    type.field("onDrag", &DragPlatform::onDrag);
    type.field("onDragEnd", &DragPlatform::onDragEnd);
    type.operation("StopDrag", &DragPlatform::StopDrag);
    type.operation("PauseDrag", &DragPlatform::PauseDrag);
}

void DragPlatform::wake() {
    // The back link makes the droppable measure from the pointer instead of from its own position.
    if (droppable) droppable->dragPlatform = this;
    if (useDragOffsetOnMobile)
        SceneManager::OnInputEnabled().add(
            *this, [this](ZBOCharacterController* hero, ZBOInput* source) { inputEnabled(hero, source); });
}

void DragPlatform::inputEnabled(ZBOCharacterController*, ZBOInput* source) {
    if (!source) return;
    auto* touchWithGamepad = source->object().component<ZBOTouchWithGamepadInput>();
    // A source in touch mode counts as TOUCH whatever its own inputType says.
    currentInputType =
        touchWithGamepad && touchWithGamepad->isInTouchMode() ? ZBOInputType::TOUCH : source->inputType;
}

glm::vec2 DragPlatform::screenOffset() const {
    // Any input other than touch gets no offset, even with the option on.
    return useDragOffsetOnMobile && currentInputType == ZBOInputType::TOUCH ? dragOffset : glm::vec2(0);
}

void DragPlatform::StopDrag() {
    release();
    platform->setVelocity(glm::vec2(0));
}

void DragPlatform::PauseDrag() {
    platform->setVelocity(glm::vec2(0));
}

void DragPlatform::frame() {
    if (held()) followPointer();
}

void DragPlatform::step() {
    if (!held()) return;
    platformPosition = platform->position();
    if (droppable && droppable->dropSlot) {
        // A snapped object stays put until the pointer has left the slot's reach.
        droppable->CheckTaken(worldDragPosition);
        // CheckTaken may just have emptied the slot, so it is read again; if it did, the pull
        // starts in this same step.
        if (droppable->dropSlot) return;
    }
    pull(engine::Time::fixedStep);
}

} // namespace zubo
