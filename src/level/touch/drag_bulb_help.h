#pragma once
// A marker on the bulb a player may drag; it answers pointer drags so that the drag stays on it, and does
// nothing with them.

#include "engine/input/pointer_events.h"
#include "engine/scene/component.h"

namespace zubo {

class DragBulbHelp : public engine::Component, public engine::PointerListener {
public:
    unsigned pointerEvents() const override { return BeginDrag | Drag | EndDrag; }
};

} // namespace zubo
