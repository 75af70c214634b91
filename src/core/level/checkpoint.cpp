/*
 * Links a place in a level to the save, the respawn point and analytics. At wake-up a checkpoint
 * reads its record and any saved visit, then registers with a level root and waits for the first
 * spawn. From then on an entry of the hero can move the respawn point, unlock the checkpoint and
 * report it, in that order. The visited flag follows the save, while the tracked flag belongs to
 * this component alone, so a checkpoint unlocked earlier is still reported after a new load.
 */
#include "core/level/checkpoint.h"

#include "core/catalogue/checkpoint_asset.h"
#include "core/catalogue/level_asset.h"
#include "core/save/level_data.h"
#include "core/save/save_manager.h"
#include "core/scene/scene_manager.h"
#include "engine/base/log.h"
#include "engine/content/resources.h"
#include "engine/physics/body.h"
#include "engine/scene/world.h"
#include "hero/animation/zbo_animation_controller.h"
#include "hero/controller/zbo_character_controller.h"
#include "services/analytics/analytics_manager.h"

namespace zubo {

ENGINE_TYPE(Checkpoint, engine::Component) {
    type.field("checkpointAsset", &Checkpoint::checkpointAsset);
    type.field("checkpointAssetPath", &Checkpoint::checkpointAssetPath);
    type.field("spawnPoint", &Checkpoint::spawnPoint);
    type.field("m_onRespawn", &Checkpoint::m_onRespawn);
    type.field("m_onTrigger", &Checkpoint::m_onTrigger);
    type.field("m_onUnlock", &Checkpoint::m_onUnlock);
    type.field("m_onEnter", &Checkpoint::m_onEnter);
    type.field("_tracked", &Checkpoint::_tracked);
    type.field("_visited", &Checkpoint::_visited);
    type.field("levelGUID", &Checkpoint::levelGUID);
    type.field("checkpointGUID", &Checkpoint::checkpointGUID);
    type.field("firstSpawned", &Checkpoint::firstSpawned);
}

namespace {

/// The PISS idle waits this long after a respawn, in real seconds.
constexpr double pissDelayAfterRespawn = 1;

// Looks for the hero on the object that owns the collider's body, so a collider on a child part
// counts too; other bodies and colliders without one give null.
ZBOCharacterController* heroOf(engine::Collider& collider) {
    engine::Body* body = collider.body();
    return body ? body->object().component<ZBOCharacterController>() : nullptr;
}

// Falls back on a search of the world for the case where no scene counts as loaded yet when the
// checkpoint wakes.
SceneManager* rootToRegisterWith() {
    if (SceneManager* loaded = SceneManager::loadedScene()) return loaded;
    return engine::world().find<SceneManager>(true);
}

} // namespace

void Checkpoint::readSavedVisit() {
    zubo::CheckpointAsset* record = CheckpointAsset();
    if (!record || !record->level) {
        // The respawn search passes over such a checkpoint; it still hears the hero.
        engine::log::error("{} has no checkpoint record with a level", describe());
        return;
    }
    levelGUID = record->level->guid;
    checkpointGUID = record->guid;
    levelData = SaveManager::GetLevel(levelGUID);
    // Stays null when the save lacks the level or this checkpoint, and the checkpoint then counts
    // as unvisited.
    if (levelData) levelStageData = levelData->GetLevelStageData(checkpointGUID);
    if (levelStageData) {
        _visited = true;
        // Raised during wake-up, so listeners must be bound by then. The unlock event is not
        // raised, as the visit is an old one.
        m_onTrigger.raise(this);
    }
}

CheckpointAsset* Checkpoint::CheckpointAsset() {
    if (!checkpointAsset && !checkpointAssetPath.empty())
        checkpointAsset.reset(world().resources().load<zubo::CheckpointAsset>(checkpointAssetPath));
    return checkpointAsset.get();
}

void Checkpoint::wake() {
    // The field is also a registered one, so a value set from outside is dropped here and the save
    // decides.
    _visited = false;
    readSavedVisit();

    SceneManager* root = rootToRegisterWith();
    if (!root) {
        engine::log::error("{} has no level root to register with", describe());
        return;
    }
    root->registerCheckpoint(this);
    // A checkpoint that wakes after the first spawn takes the root's flag, since it may have
    // missed the event that would set its own.
    firstSpawned = root->m_FirstSpawnEnabled;
    engine::Ref<Checkpoint> self(this);
    firstSpawnListener =
        SceneManager::OnFirstSpawn().add(*this, [self](ZBOCharacterController* c, Checkpoint* p) {
            // The weak reference keeps a late call from reaching a checkpoint that is gone.
            if (self) self->OnFirstSpawn(c, p);
        });
}

// Goes through the registered roots because the one chosen in wake is not remembered.
void Checkpoint::destroy() {
    SceneManager::OnFirstSpawn().remove(firstSpawnListener);
    // A streamed part can come back: its new checkpoints must be found, not this one.
    if (const auto* roots = SceneManager::registeredScenes())
        for (auto& root : *roots)
            if (root) root->unregisterCheckpoint(this);
}

void Checkpoint::OnFirstSpawn(ZBOCharacterController*, Checkpoint*) {
    firstSpawned = true;
}

void Checkpoint::triggerEnter(engine::Collider& other) {
    ZBOCharacterController* hero = heroOf(other);
    if (!hero) return;
    // Without its record or a running level there is nothing to move, unlock or report.
    SceneManager* running = SceneManager::loadedScene();
    bool recorded = CheckpointAsset() && CheckpointAsset()->level;
    if (firstSpawned && recorded && running && running->Level()) {
        CheckpointType kind = CheckpointAsset()->type;
        // A respawn puts the hero inside the trigger, which must not start the idle: respawned at
        // 10.0, an entry at 10.5 gives 0.5 and is refused, one at 11.2 gives 1.2 and passes.
        bool restedSinceRespawn =
            world().time().realtimeSinceStartup - hero->lastRespawnTime() > pissDelayAfterRespawn;
        if (SceneManager::gameType.get() == SceneManager::GameType::STANDARD &&
            kind != CheckpointType::BEGINNING && restedSinceRespawn)
            hero->zboAnimationController->piss = true;
        moveRespawnForward();
        if (!_visited) unlock();
        if (!_tracked) track();
    }
    m_onEnter.raise(this);
}

void Checkpoint::triggerExit(engine::Collider& other) {
    ZBOCharacterController* hero = heroOf(other);
    if (!hero) return;
    ZBOAnimationController& look = *hero->zboAnimationController;
    if (look.idleType == IDLE_TYPE::PISS) look.piss = false;
}

void Checkpoint::moveRespawnForward() {
    LevelAsset& level = *SceneManager::loadedScene()->Level();
    zubo::CheckpointAsset* respawn = SceneManager::respawnCheckpointAsset();
    // With no respawn point yet the index is -1, so even the checkpoint at index 0 counts as
    // later. With the point at index 3, entering index 2 changes nothing.
    int current = respawn ? level.GetCheckpointIndex(respawn) : -1;
    if (level.GetCheckpointIndex(CheckpointAsset()) > current)
        SceneManager::setRespawnCheckpointAsset(CheckpointAsset());
}

void Checkpoint::unlock() {
    // Set before the events go out, so their listeners already read the checkpoint as visited.
    _visited = true;
    // Needs the guids that readSavedVisit took from the record. The save's entries are looked up
    // again here because they may not have existed at wake-up.
    levelData = &SaveManager::AddLevel(levelGUID, checkpointGUID);
    levelStageData = levelData->GetLevelStageData(checkpointGUID);
    SaveManager::Save();
    m_onTrigger.raise(this);
    m_onUnlock.raise(this);
}

} // namespace zubo

namespace zubo {

// The report must read the deaths and the last checkpoint time before the two calls after it start
// the next stretch. With 12 minutes on the clock and 9 at the last checkpoint it sends 3.
void Checkpoint::track() {
    int minutes = AnalyticsManager::GetMinutesFromSeconds(float(world().time().realtimeSinceStartup));
    std::string levelName = SceneManager::loadedScene()->Level()->name();
    AnalyticsManager::CompletedCheckpoint(levelName, CheckpointAsset()->name(),
                                          minutes - AnalyticsManager::lastCheckpointTime(),
                                          AnalyticsManager::deaths());
    AnalyticsManager::ClearDeaths();
    AnalyticsManager::WriteCheckpointTime();
    _tracked = true;
}

} // namespace zubo
