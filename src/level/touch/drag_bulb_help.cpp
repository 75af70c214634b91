/*
 * Registers the marker type, with no fields or operations.
 */
#include "level/touch/drag_bulb_help.h"

namespace zubo {

ENGINE_TYPE(DragBulbHelp, engine::Component) {}

} // namespace zubo
