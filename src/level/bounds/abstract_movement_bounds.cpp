/*
 * Exposes the outline's show and hide calls as named operations on the component type.
 */
#include "level/bounds/abstract_movement_bounds.h"

namespace zubo {

ENGINE_TYPE(AbstractMovementBounds, engine::Component) {
    type.operation("ShowBounds", &AbstractMovementBounds::ShowBounds);
    type.operation("HideBounds", &AbstractMovementBounds::HideBounds);
}

} // namespace zubo
