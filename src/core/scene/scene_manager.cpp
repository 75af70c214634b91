// The root's own life and the loading and unloading of level scenes.

#include "core/scene/scene_manager.h"

#include "core/catalogue/checkpoint_asset.h"
#include "core/catalogue/game_asset.h"
#include "core/catalogue/level_asset.h"
#include "core/level/checkpoint.h"
#include "core/save/save_manager.h"
#include "engine/base/log.h"
#include "engine/content/resources.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "hero/controller/zbo_character_controller.h"
#include "hero/states/death_behaviour.h"
#include "puzzles/cutscenes/cutscene.h"
#include "puzzles/tutorials/tutorial_trigger.h"

#include <algorithm>

namespace zubo {

ENGINE_TYPE(SceneManager, engine::Component) {
    type.field("level", &SceneManager::level);
    type.field("levelPath", &SceneManager::levelPath);
    type.field("characterController", &SceneManager::characterController);
    type.field("sharingObjects", &SceneManager::sharingObjects);
    type.field("sharingComponents", &SceneManager::sharingComponents);
    type.field("debugGame", &SceneManager::debugGame);
    type.field("_checkpoints", &SceneManager::_checkpoints);
    type.field("destroyed", &SceneManager::destroyed);
    type.field("m_FirstSpawnEnabled", &SceneManager::m_FirstSpawnEnabled);
    type.staticOperation("StartGame", &SceneManager::StartGame);
    // RespawnImmediate is overloaded, so the cast picks the form without parameters.
    type.staticOperation("RespawnImmediate", static_cast<void (*)()>(&SceneManager::RespawnImmediate));
    type.staticOperation("RespawnAllCharacters", &SceneManager::RespawnAllCharacters);
    type.staticOperation("PuzzleCompleted", &SceneManager::PuzzleCompleted);
    type.staticOperation("RestartChallenge", &SceneManager::RestartChallenge);
}

namespace {

/// The scene a checkpoint starts in: its part of a split level, else the level's own scene; null for a part
/// the level does not have.
const std::string* sceneToLoad(const LevelAsset& level, const CheckpointAsset* checkpoint) {
    // A negative part stands for the level's own scene. In a level with three parts, part 2 gives
    // the third name, and part 3 is logged and gives null.
    if (!checkpoint || checkpoint->part < 0) return &level.levelSceneName;
    if (size_t(checkpoint->part) < level.levelScenePartsName.size())
        return &level.levelScenePartsName[size_t(checkpoint->part)];
    engine::log::error("the level \"{}\" has no part {}", level.levelSceneName, checkpoint->part);
    return nullptr;
}

void unloadIfLoaded(engine::World& world, const std::string& sceneName) {
    if (engine::Scene* scene = world.findScene(sceneName)) world.unloadSceneAsync(*scene);
}

} // namespace

// The root -------------------------------------------------------------------------------------------------

LevelAsset* SceneManager::Level() {
    // The record is loaded on first need and then kept. It stays null when neither a record nor a
    // path is set, so callers must check the result.
    if (!level && !levelPath.empty()) level.reset(world().resources().load<LevelAsset>(levelPath));
    return level.get();
}

void SceneManager::registerCheckpoint(Checkpoint* checkpoint) {
    for (auto& c : _checkpoints)
        if (c.get() == checkpoint) return;
    _checkpoints.emplace_back(checkpoint);
}

void SceneManager::unregisterCheckpoint(Checkpoint* checkpoint) {
    // References that have become empty are dropped along with the checkpoint asked for.
    std::erase_if(_checkpoints,
                  [&](const engine::Ref<Checkpoint>& c) { return !c || c.get() == checkpoint; });
}

void SceneManager::wake() {
    if (destroyed) return;
    // Called for its effect: it fills the level field from levelPath.
    Level();
    // One root runs at a time. The first to wake takes the place; a later one finds it taken and
    // removes itself without touching the state reset below.
    if (loadedScene()) {
        removeAsDuplicate();
        return;
    }
    continuedChallengeMode = true;
    Cutscene::SetInCutScene(false);
    TutorialTrigger::showContols = true;
    TutorialTrigger::showJumpButtonButton = true;
    TutorialTrigger::showMoveLeftButton = true;
    TutorialTrigger::showMoveRightButton = true;
    TutorialTrigger::tutorialMode = false;
    // A restore still waiting from the last level will never come.
    DeathBehaviour::ClearPendingRestore();
    // The root is made current and registered before the handler runs, so the handler can already
    // find it through loadedScene().
    setLoadedScene(this);
    AddScene(this);
    if (AddSceneDelegate handler = OnAddSceneHandler; handler) handler(this);
    // The level stays asleep until the game starts.
    object().setActive(false);
}

void SceneManager::removeAsDuplicate() {
    // A part scene loaded into a running level, or a second copy: only its level content stays.
    setEnabled(false);
    // Makes destroy() return at once for this root. Without it, destroy() would abandon the spawn
    // and report the removal of a root that wake() never added.
    destroyed = true;
    if (ZBOCharacterController* hero = characterController.get()) {
        hero->object().setActive(false);
        engine::destroyImmediate(hero);
    }
    for (auto& shared : sharingObjects)
        if (engine::Object* o = shared.get()) {
            o->setActive(false);
            engine::destroyImmediate(o);
        }
    for (auto& shared : sharingComponents)
        if (engine::Component* c = shared.get()) {
            c->setEnabled(false);
            engine::destroyImmediate(c);
        }
    // The root goes last, as the loops above read its lists and its own wake() is still running.
    engine::destroy(this);
}

void SceneManager::destroy() {
    if (destroyed) return;
    _inGame = false;
    abandonSpawn();
    // The handler is told while the root is still registered; RemoveScene() follows.
    if (RemoveSceneDelegate handler = OnRemoveSceneHandler; handler) handler(this);
    RemoveScene(this);
    // UnloadScene() may have cleared this already and another root may have taken the place since,
    // so it is cleared only when it still names this one.
    if (loadedScene() == this) setLoadedScene(nullptr);
}

// Loading ----------------------------------------------------------------------------------------------

std::shared_ptr<engine::AsyncOperation> SceneManager::LoadSceneAsync(LevelAsset* levelAsset,
                                                                     CheckpointAsset* checkpointAsset) {
    if (!levelAsset || levelAsset->levelSceneName.empty()) return nullptr;
    // The scene is settled before anything changes: a checkpoint with an unknown part returns null
    // and leaves the running level and the respawn checkpoint as they were.
    const std::string* part = sceneToLoad(*levelAsset, checkpointAsset);
    if (!part) return nullptr;
    std::string sceneName = *part;
    setRespawnCheckpointAsset(checkpointAsset);
    // Must come before the load. It clears loadedScene() when that is the root being unloaded; a
    // root still set there would make the new one remove itself as a duplicate in wake().
    UnloadScene();
    setLastLoadedSceneUID(levelAsset->guid);
    return engine::world().loadSceneAsync(std::move(sceneName));
}

// Loads the level's own scene whatever part the checkpoint names; the checkpoint is just stored
// for the respawn.
void SceneManager::LoadScene(LevelAsset* levelAsset, CheckpointAsset* checkpointAsset) {
    if (!levelAsset || levelAsset->levelSceneName.empty()) return;
    setRespawnCheckpointAsset(checkpointAsset);
    UnloadScene();
    engine::log::message("Load Scene: {}", levelAsset->levelSceneName);
    setLastLoadedSceneUID(levelAsset->guid);
    engine::world().loadScene(levelAsset->levelSceneName);
}

// Follows the order of the catalogue and falls back to the main menu after the last level or
// before a null or preview entry. With three levels of which the third is a preview, the first
// leads to the second and the second to the menu.
std::shared_ptr<engine::AsyncOperation> SceneManager::LoadNextSceneAsync() {
    SceneManager* scene = loadedScene();
    LevelAsset* current = scene ? scene->Level() : nullptr;
    GameAsset* catalogue = GameAsset::Instance();
    if (!current || !catalogue) return nullptr;
    GameAsset& game = *catalogue;
    auto at = std::find_if(game.levels.begin(), game.levels.end(),
                           [&](const engine::Ref<LevelAsset>& l) { return l.get() == current; });
    // A running level that the catalogue does not list has no successor; nothing has been unloaded
    // at this point.
    if (at == game.levels.end()) return nullptr;

    LevelAsset* next = game.mainMenu.get();
    if (auto after = std::next(at); after != game.levels.end() && *after && !(*after)->preview)
        next = after->get();
    if (!next) {
        engine::log::error("the catalogue names no main-menu record to end the levels with");
        return nullptr;
    }
    // A record without checkpoints leaves the earlier respawn checkpoint in place.
    if (!next->checkpoints.empty()) setRespawnCheckpointAsset(next->checkpoints.front().get());
    UnloadScene();
    // The respawn checkpoint chosen above stays even when the menu is loaded in place of a hidden level.
    if (next->hidden && !SaveManager::debugMode() && game.mainMenu) next = game.mainMenu.get();
    // The level that was left is gone either way; a record without a scene loads nothing.
    if (next->levelSceneName.empty()) return nullptr;
    setLastLoadedSceneUID(next->guid);
    return engine::world().loadSceneAsync(next->levelSceneName);
}

// Unloading --------------------------------------------------------------------------------------------

void SceneManager::UnloadScene() {
    // Picks the root registered last, which need not be loadedScene(). With none registered there
    // is nothing to unload, and a load simply goes on.
    const auto* roots = registeredScenes();
    if (roots && !roots->empty()) UnloadScene(roots->back().get());
}

void SceneManager::UnloadScene(SceneManager* scene) {
    if (!scene) {
        engine::log::warning("Unload Scene cannot be null!");
        return;
    }
    engine::log::message("Unload Scene: {}", scene->object().name());
    // Cleared at once, since the unloads below are asynchronous and the next root may wake before
    // this one's destroy() has run.
    if (loadedScene() == scene) setLoadedScene(nullptr);
    engine::World& world = engine::world();
    LevelAsset* record = scene->Level();
    if (!record) {
        // Without its record only the root's own scene is known.
        engine::log::error("{} names no level record", scene->describe());
        // A persistent scene stays loaded even when its root is unloaded.
        if (!scene->object().scene().persistent()) world.unloadSceneAsync(scene->object().scene());
        return;
    }
    LevelAsset& level = *record;
    // The level's scene and each of its parts, whichever are loaded now: a level loaded from a checkpoint
    // of a part has no main scene, one streamed in has both.
    unloadIfLoaded(world, level.levelSceneName);
    // Parts that were never streamed in are skipped by the lookup, so the whole list can be
    // walked.
    for (const std::string& part : level.levelScenePartsName)
        unloadIfLoaded(world, part);
}

// Unlike the overload for a root, this unloads just the scene the root's object sits in now, and
// the level's other scenes stay. Streaming can have moved the root, so that need not be the scene
// it was loaded with.
void SceneManager::UnloadScene(LevelAsset* levelAsset) {
    if (!levelAsset || levelAsset->levelSceneName.empty()) return;
    SceneManager* scene = GetScene(levelAsset);
    if (!scene) {
        engine::log::warning("Unload Scene: {}, scene not found!", levelAsset->levelSceneName);
        return;
    }
    engine::log::message("Unload Scene: {}", levelAsset->levelSceneName);
    if (!scene->object().scene().persistent()) engine::world().unloadSceneAsync(scene->object().scene());
}

} // namespace zubo
