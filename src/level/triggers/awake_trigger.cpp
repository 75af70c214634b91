/*
 * Registers both events as fields, so a scene can bind them.
 */
#include "level/triggers/awake_trigger.h"

namespace zubo {

ENGINE_TYPE(AwakeTrigger, engine::Component) {
    type.field("m_onAwake", &AwakeTrigger::m_onAwake);
    type.field("m_onStart", &AwakeTrigger::m_onStart);
}

} // namespace zubo
