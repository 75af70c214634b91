#pragma once
// Places that dragged objects snap into. A slot only keeps the books: which object it holds, and events
// when it is filled and emptied; the object does the snapping.

#include "engine/scene/component.h"

namespace zubo {

class Droppable;
class DragAndDropPlatform;

class DropSlot : public engine::Component {
public:
    engine::Ref<Droppable> filledDroppable;
    engine::Event<> onFilled, onUnFilled;

    void Drop(Droppable* droppable);
    void Take();
};

/// The slot of the older drag-and-drop platform.
class DragAndDropSlot : public engine::Component {
public:
    engine::Ref<DragAndDropPlatform> filledDroppable;
    engine::Event<> onFilled, onUnFilled;

    void Drop(DragAndDropPlatform* droppable);
    void Take();
};

} // namespace zubo
