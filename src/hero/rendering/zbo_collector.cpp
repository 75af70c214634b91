/*
 * Registers the collector component and its two trigger operations with the engine's reflection.
 */
#include "hero/rendering/zbo_collector.h"

namespace zubo {

ENGINE_TYPE(ZBOCollector, engine::Component) {
    type.operation("TriggerEnter", &ZBOCollector::TriggerEnter);
    type.operation("TriggerExit", &ZBOCollector::TriggerExit);
}

} // namespace zubo
