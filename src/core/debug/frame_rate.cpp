/*
 * Registers the fields of both settings components, and an operation whose body is empty, so
 * calling it changes nothing.
 */
#include "core/debug/frame_rate.h"

namespace zubo {

ENGINE_TYPE(FrameLimiter, engine::Component) {
    type.field("desiredFPS", &FrameLimiter::desiredFPS);
}

ENGINE_TYPE(FrameRate, engine::Component) {
    type.field("frameRate", &FrameRate::frameRate);
    type.field("vSyncCount", &FrameRate::vSyncCount);
    type.operation("SetFramerate", &FrameRate::SetFramerate);
}

} // namespace zubo
