/*
 * Sets the starting visibility of the credit blocks once, on waking.
 */
#include "menus/end_screen/platform_credits_controller.h"

#include "engine/scene/object.h"

namespace zubo {

ENGINE_TYPE(PlatformCreditsController, engine::Component) {
    type.field("m_AllItems", &PlatformCreditsController::m_AllItems);
    type.field("m_Default", &PlatformCreditsController::m_Default);
    type.field("m_NintendoSwitch", &PlatformCreditsController::m_NintendoSwitch);
}

void PlatformCreditsController::wake() {
    for (auto& item : m_AllItems)
        item->setActive(false);
    // Must follow the loop above: a block in both lists would otherwise end up switched off.
    for (auto& item : m_Default)
        item->setActive(true);
}

} // namespace zubo
