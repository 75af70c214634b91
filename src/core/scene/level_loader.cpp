#include "core/scene/level_loader.h"

#include "engine/scene/world.h"

namespace zubo {

ENGINE_TYPE(LevelLoader, engine::Component) {
    type.operation("LoadLevel", &LevelLoader::LoadLevel);
}

ENGINE_TYPE(LoadLevelOnLoad, engine::Component) {
    type.field("level", &LoadLevelOnLoad::level);
}

namespace {

void loadInPlaceOfAll(engine::World& world, std::string name) {
    // Unloads finish before loads within a frame, so the new scene wakes with the old ones gone.
    for (engine::Scene* scene : world.scenes())
        if (!scene->persistent()) world.unloadSceneAsync(*scene);
    world.loadSceneAsync(std::move(name));
}

} // namespace

void LevelLoader::LoadLevel(std::string name) {
    loadInPlaceOfAll(world(), std::move(name));
}

void LoadLevelOnLoad::wake() {
    loadInPlaceOfAll(world(), level);
}

} // namespace zubo
