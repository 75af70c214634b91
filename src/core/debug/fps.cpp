/*
 * Registers the label's fields and deactivates the carrying object on waking, which also takes its
 * child objects out of play.
 */
#include "core/debug/fps.h"

#include "engine/scene/object.h"

namespace zubo {

ENGINE_TYPE(FPS, engine::Component) {
    type.field("fpsText", &FPS::fpsText);
    type.field("fpsValue", &FPS::fpsValue);
    type.field("intValue", &FPS::intValue);
}

void FPS::wake() {
    object().setActive(false);
}

} // namespace zubo
