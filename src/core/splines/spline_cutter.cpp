/*
 * Registers both references as plain fields, as setting them triggers no work.
 */
#include "core/splines/spline_cutter.h"

#include "engine/scene/ref_codec.h"

namespace zubo {

ENGINE_TYPE(SplineCutter, engine::Component) {
    type.field("from", &SplineCutter::from);
    type.field("to", &SplineCutter::to);
}

} // namespace zubo
