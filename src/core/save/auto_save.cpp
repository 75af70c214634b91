/*
 * Saves through `SaveManager` when the application pauses or quits; its object is kept across
 * loads, so both handlers stay in place from level to level.
 */
#include "core/save/auto_save.h"

#include "core/save/save_manager.h"
#include "engine/scene/world.h"

namespace zubo {

void AutoSave::wake() {
    object().keepAcrossLoads();
    world().onPause.add(*this, [this](bool paused) { applicationPaused(paused); });
    world().onQuit.add(*this, [] { SaveManager::Save(); });
}

void AutoSave::applicationPaused(bool paused) {
    // The event also reports resuming, with false, which needs no save.
    if (paused) SaveManager::Save();
}

} // namespace zubo

ENGINE_TYPE(zubo::AutoSave, engine::Component) {}
