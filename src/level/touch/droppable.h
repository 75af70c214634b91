#pragma once
// Makes a dragged object snap into the first free slot within reach of the finger (or of itself, when
// nothing drags it) and leave it again once it is farther than the tolerance from the slot.

#include "level/touch/snap_tween.h"

#include <glm/vec2.hpp>

#include <vector>

namespace zubo {

class DragPlatform;
class DropSlot;

class Droppable : public engine::Component {
public:
    std::vector<engine::Ref<DropSlot>> dropSlots; ///< candidates in priority order
    float distanceTolerance = 0.2f;
    bool tweenToDrop = true;
    bool blockDropOnAwake = false;
    bool disableAutoCheckTake = false;
    engine::Ref<DropSlot> dropSlot; ///< the slot it occupies
    engine::Ref<DragPlatform> dragPlatform;
    bool blockDrop = false;
    engine::Event<> onDropped, onTaken;

    void BlockDrop(bool status) { blockDrop = status; }
    void Drop(DropSlot* slot);
    void Take();
    /// Takes it out of its slot when `mousePosition` lies beyond the tolerance from the slot.
    void CheckTaken(glm::vec2 mousePosition);

    void wake() override;
    void frame() override;

private:
    glm::vec2 referencePoint() const;

    SnapTween snap_;
};

} // namespace zubo
