/*
 * Blocking captures the current world rotation, and each late frame writes it back over whatever
 * the parents did earlier in that frame. Blocking again while held captures a fresh rotation.
 */
#include "level/rotators/block_parent_rotations.h"

namespace zubo {

ENGINE_TYPE(BlockParentRotations, engine::Component) {
    type.field("m_BlockOnAwake", &BlockParentRotations::m_BlockOnAwake);
    type.operation("block", &BlockParentRotations::block);
    type.operation("unblock", &BlockParentRotations::unblock);
}

void BlockParentRotations::wake() {
    if (m_BlockOnAwake) block();
}

void BlockParentRotations::block() {
    m_BlockedRotation = transform().rotation();
    m_IsBlocked = true;
}

void BlockParentRotations::lateFrame() {
    if (m_IsBlocked) transform().setRotation(m_BlockedRotation);
}

} // namespace zubo
