/*
 * Raises the button's click for a move in a switched-on direction and leaves other moves to the
 * base button.
 */
#include "menus/widgets/button_with_key_control.h"

namespace zubo {

ENGINE_TYPE(ButtonWithKeyControl, engine::Button) {
    type.field("m_UseLeftAsClick", &ButtonWithKeyControl::m_UseLeftAsClick);
    type.field("m_UseRightAsClick", &ButtonWithKeyControl::m_UseRightAsClick);
    type.field("m_UseUpAsClick", &ButtonWithKeyControl::m_UseUpAsClick);
    type.field("m_UseDownAsClick", &ButtonWithKeyControl::m_UseDownAsClick);
}

bool ButtonWithKeyControl::clicksOn(glm::ivec2 d) const {
    // Positive x is right and positive y is up. A diagonal needs one matching switch: {1, -1}
    // clicks with right or down enabled, while {0, 0} matches nothing.
    return (d.x > 0 && m_UseRightAsClick) || (d.x < 0 && m_UseLeftAsClick) || (d.y > 0 && m_UseUpAsClick) ||
           (d.y < 0 && m_UseDownAsClick);
}

bool ButtonWithKeyControl::move(glm::ivec2 direction) {
    if (activeAndEnabled() && interactableNow() && clicksOn(direction)) {
        onClick.raise();
        return true;
    }
    return Button::move(direction);
}

} // namespace zubo
