#pragma once
// The older dragged object that snaps into slots by itself: while held it drops into the first free slot
// near the finger and follows the finger only when in no slot. Drops and takes are at least
// `minDragAndDropTime` of real time apart, and with a focusable input (a gamepad on a phone) an object
// dropped during the current drag stays in its slot until the drag ends.

#include "level/touch/platform_drag.h"
#include "level/touch/snap_tween.h"

#include <vector>

namespace zubo {

class DragAndDropSlot;

class DragAndDropPlatform : public PlatformDrag {
public:
    std::vector<engine::Ref<DragAndDropSlot>> dropSlots;
    engine::Ref<DragAndDropSlot> dropSlot;
    bool tweenToDrop = true;
    float dropDistanceTolerance = 0.1f;
    float takeDistanceTolerance = 0.2f;
    engine::Event<> onDropped, onTaken, onDragBegin;
    float lastDragAndDropTime = 0;    ///< real time of the last drop or take
    float minDragAndDropTime = 0.25f; ///< seconds of real time
    bool droppedWhileDragged = false;

    void Drop(DragAndDropSlot* slot);
    void Take();
    void CheckTaken(glm::vec2 mousePosition);

    void frame() override;

protected:
    void dragBegan() override;
    void dragEnded() override { droppedWhileDragged = false; }

private:
    bool tooSoon() const;
    float now() const;
    void dropNearFinger();

    SnapTween snap_;
};

} // namespace zubo
