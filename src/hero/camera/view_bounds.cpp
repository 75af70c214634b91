/*
 * Registers the box's two corners as named fields for the codec.
 */
#include "hero/camera/view_bounds.h"

namespace zubo {

void ViewBounds::describe(engine::StructFields<ViewBounds>& f) {
    f("min", &ViewBounds::min);
    f("max", &ViewBounds::max);
}

} // namespace zubo
