#pragma once
// A platform the player drags with a finger, the mouse or the gamepad's pointer: while held, each fixed
// step pulls it toward the pointer. With a droppable it snaps into slots and stays there until the pointer
// leaves the slot's reach. On a touch screen the pulled-to point may be shifted so the finger does not
// cover the object.

#include "hero/input/zbo_input.h"
#include "level/touch/platform_drag.h"

namespace zubo {

class Droppable;
class ZBOCharacterController;

class DragPlatform : public PlatformDrag {
public:
    engine::Ref<Droppable> droppable;
    bool useDragOffsetOnMobile = false;
    glm::vec2 dragOffset{0}; ///< screen pixels added to a finger
    ZBOInputType currentInputType = ZBOInputType::TOUCH;
    engine::Event<> onDrag, onDragEnd;

    /// Lets go of the pointer and stops the platform, without `onDragEnd`.
    void StopDrag();
    /// Stops the platform; the drag goes on at the next fixed step.
    void PauseDrag();

    void wake() override;
    void step() override;
    void frame() override;

protected:
    void dragBegan() override { onDrag.raise(); }
    void dragEnded() override { onDragEnd.raise(); }
    glm::vec2 screenOffset() const override;

private:
    void inputEnabled(ZBOCharacterController* hero, ZBOInput* source);
};

} // namespace zubo
