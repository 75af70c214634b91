#include "core/scene/level_streaming_controller.h"

#include "core/catalogue/level_asset.h"
#include "core/scene/scene_manager.h"
#include "engine/base/log.h"
#include "engine/content/resources.h"
#include "engine/scene/object.h"
#include "engine/scene/ref_codec.h"
#include "engine/scene/world.h"

namespace zubo {

ENGINE_TYPE(LevelStreamingController, engine::Component) {
    type.field("m_LevelAsset", &LevelStreamingController::m_LevelAsset);
    type.field("levelAssetPath", &LevelStreamingController::levelAssetPath);
    type.operation("addPart", &LevelStreamingController::addPart);
    type.operation("removePart", &LevelStreamingController::removePart);
}

void LevelStreamingController::wake() {
    if (!m_LevelAsset && !levelAssetPath.empty())
        m_LevelAsset.reset(world().resources().load<LevelAsset>(levelAssetPath));
}

const std::string* LevelStreamingController::partName(int id) const {
    if (!m_LevelAsset) {
        engine::log::error("{} has no level record", describe());
        return nullptr;
    }
    const std::vector<std::string>& parts = m_LevelAsset->levelScenePartsName;
    if (id < 0 || size_t(id) >= parts.size()) return nullptr;
    return &parts[size_t(id)];
}

void LevelStreamingController::addPart(int id) {
    const std::string* name = partName(id);
    if (!name) return;
    // Re-entering the trigger (after any respawn) must not pile up copies of the part.
    if (world().findScene(*name) || world().sceneLoading(*name)) return;
    run(loadscene(*name));
}

engine::Routine LevelStreamingController::loadscene(std::string sceneName) {
    std::shared_ptr<engine::AsyncOperation> load = world().loadSceneAsync(std::move(sceneName));
    // The wait is a local: GCC 12 frees a lambda's captures too early inside a co_await expression.
    engine::Wait loaded = engine::until([load] { return load->done(); });
    co_await loaded;
}

void LevelStreamingController::removePart(int id) {
    const std::string* name = partName(id);
    if (!name) return;
    // The root and what it shares may live in the part that goes: they move into this scene first.
    engine::Ref<SceneManager> root(SceneManager::loadedScene());
    if (!root) {
        engine::log::error("{}: no level is loaded to keep", describe());
        return;
    }
    for (const engine::Ref<engine::Object>& shared : root->sharingObjects)
        if (engine::Object* o = shared.get()) o->setParent(&object(), true);
    root->object().setParent(&object(), true);
    if (world().findScene(*name)) unloadscene(*name);
}

void LevelStreamingController::unloadscene(const std::string& sceneName) {
    world().unloadSceneAsync(*world().findScene(sceneName));
}

} // namespace zubo
