/*
 * Passes a trigger's part index on to its streaming controller, to load the part or to unload it.
 * Neither component remembers having fired: each call is forwarded, and the controller decides
 * whether there is anything to do.
 */
#include "core/scene/level_streaming_trigger.h"

#include "core/scene/level_streaming_controller.h"
#include "engine/base/log.h"
#include "engine/scene/ref_codec.h"

namespace zubo {

ENGINE_TYPE(LevelStreamingTrigger, engine::Component) {
    type.field("m_Controller", &LevelStreamingTrigger::m_Controller);
    type.field("m_PartId", &LevelStreamingTrigger::m_PartId);
    type.operation("stream", &LevelStreamingTrigger::stream);
}

ENGINE_TYPE(LevelStreamingUnloadTrigger, engine::Component) {
    type.field("m_Controller", &LevelStreamingUnloadTrigger::m_Controller);
    type.field("m_PartId", &LevelStreamingUnloadTrigger::m_PartId);
    type.operation("unload", &LevelStreamingUnloadTrigger::unload);
}

void LevelStreamingTrigger::stream() {
    // An unbound controller is reported with the component's description, and the call then does
    // nothing.
    if (!m_Controller) {
        engine::log::error("{} has no streaming controller", describe());
        return;
    }
    m_Controller->addPart(m_PartId);
}

void LevelStreamingUnloadTrigger::unload() {
    if (!m_Controller) {
        engine::log::error("{} has no streaming controller", describe());
        return;
    }
    m_Controller->removePart(m_PartId);
}

} // namespace zubo
