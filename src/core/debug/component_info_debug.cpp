/*
 * Makes its own overlay label on waking, then rewrites the text every frame from the watched
 * camera.
 */
#include "core/debug/component_info_debug.h"

#include "core/debug/debug_overlay.h"
#include "engine/scene/object.h"

#include <fmt/format.h>

namespace zubo {

ENGINE_TYPE(ComponentInfoDebug, engine::Component) {
    type.field("m_Object", &ComponentInfoDebug::m_Object);
}

void ComponentInfoDebug::wake() {
    label_ = &DebugOverlay::screenLabel(DebugOverlay::canvas(object()), "Component Info");
}

// The camera is followed without a null test, so m_Object must be set before the first frame.
void ComponentInfoDebug::frame() {
    glm::vec3 p = m_Object->transform().position();
    label_->setText(fmt::format("Position = ({:.1f}, {:.1f}, {:.1f})\nIsActive = {}", p.x, p.y, p.z,
                                m_Object->object().activeInHierarchy()));
}

} // namespace zubo
