/*
 * Registers the three trigger events as fields named after their members, with no behaviour of its
 * own.
 */
#include "level/triggers/uni_trigger_2d.h"

namespace zubo {

ENGINE_TYPE(UniTrigger2D, engine::Component) {
    type.field("m_onTriggerEnter", &UniTrigger2D::m_onTriggerEnter);
    type.field("m_onTriggerStay", &UniTrigger2D::m_onTriggerStay);
    type.field("m_onTriggerExit", &UniTrigger2D::m_onTriggerExit);
}

} // namespace zubo
