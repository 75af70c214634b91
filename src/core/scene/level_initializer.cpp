/*
 * Registers both components without fields or operations; waking a LevelInitializer writes one log
 * line.
 */
#include "core/scene/level_initializer.h"

#include "engine/base/log.h"

namespace zubo {

ENGINE_TYPE(LevelInitializer, engine::Component) {}
ENGINE_TYPE(MenuStarter, engine::Component) {}

void LevelInitializer::wake() {
    engine::log::message("initing level");
}

} // namespace zubo
