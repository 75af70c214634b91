/*
 * Each frame brings the root's active state in line with the save manager's debug flag, then
 * builds the label text from the scene manager's loaded scene and respawn checkpoint. It keeps no
 * state of its own between frames, so a change of flag, level or checkpoint shows on the next one.
 */
#include "core/debug/canvas_debug_ui.h"

#include "core/catalogue/level_asset.h"
#include "core/save/save_manager.h"
#include "core/scene/scene_manager.h"
#include "engine/scene/object.h"

#if __has_include("core/scene/checkpoint.h")
#include "core/scene/checkpoint.h"
// Without the checkpoint header the class still builds, and the middle part of the label is empty.
#define ZUBO_HAS_CHECKPOINT 1
#endif

namespace zubo {

ENGINE_TYPE(CanvasDebugUI, engine::Component) {
    type.field("debugLabel", &CanvasDebugUI::debugLabel);
    type.field("debugRoot", &CanvasDebugUI::debugRoot);
}

void CanvasDebugUI::frame() {
    if (!SaveManager::debugMode()) {
        if (debugRoot->activeSelf()) debugRoot->setActive(false);
        return;
    }
    if (!debugRoot->activeSelf()) debugRoot->setActive(true);
    // Without a level the label keeps what it showed last.
    if (SceneManager* scene = SceneManager::loadedScene())
        debugLabel->setText(scene->level->name() + " | " + checkpointName() + " | " + VERSION);
}

std::string CanvasDebugUI::checkpointName() {
#ifdef ZUBO_HAS_CHECKPOINT
    if (Checkpoint* checkpoint = SceneManager::respawnCheckpoint()) return checkpoint->object().name();
#endif
    return {};
}

} // namespace zubo
