/*
 * Registers the three collision events as fields named after their members, with no behaviour of
 * its own.
 */
#include "level/triggers/uni_collider_2d.h"

namespace zubo {

ENGINE_TYPE(UniCollider2D, engine::Component) {
    type.field("m_onCollisionEnter", &UniCollider2D::m_onCollisionEnter);
    type.field("m_onCollisionStay", &UniCollider2D::m_onCollisionStay);
    type.field("m_onCollisionExit", &UniCollider2D::m_onCollisionExit);
}

} // namespace zubo
