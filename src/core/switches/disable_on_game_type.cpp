/*
 * Compares the configured game type with the current one on waking and does nothing on a mismatch,
 * leaving the objects as the scene set them.
 */
#include "core/switches/disable_on_game_type.h"

namespace zubo {

void DisableOnGameType::wake() {
    if (gameType != SceneManager::gameType.get()) return;
    for (auto& target : enableGO)
        if (target) target->setActive(true);
    // Runs second, so an object in both lists ends up off.
    for (auto& target : disableGO)
        if (target) target->setActive(false);
    OnActivate.raise();
}

} // namespace zubo

ENGINE_TYPE(zubo::DisableOnGameType, engine::Component) {
    using zubo::DisableOnGameType;
    type.field("gameType", &DisableOnGameType::gameType);
    type.field("enableGO", &DisableOnGameType::enableGO);
    type.field("disableGO", &DisableOnGameType::disableGO);
    type.field("OnActivate", &DisableOnGameType::OnActivate);
}
