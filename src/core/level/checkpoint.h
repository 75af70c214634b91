#pragma once
// A place in a level where Zubo comes back after a death. Entering one that lies later in the level moves
// the respawn point forward; the first visit ever unlocks it in the save.

#include "engine/base/event.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"

#include <string>

namespace zubo {

class CheckpointAsset;
class ZBOCharacterController;
struct LevelData;
struct LevelStageData;

class Checkpoint : public engine::Component, public engine::ContactListener {
public:
    using CheckpointEvent = engine::Event<Checkpoint*>;

    engine::Ref<zubo::CheckpointAsset> checkpointAsset;
    std::string checkpointAssetPath;
    /// Where the hero is placed; unset, he lands on the ground below the checkpoint.
    engine::Ref<engine::Object> spawnPoint;
    CheckpointEvent m_onRespawn; ///< after every spawn or respawn here
    CheckpointEvent
        m_onTrigger; ///< when it counts as visited: at wake-up from the save, or on the first visit
    CheckpointEvent m_onUnlock; ///< on the first visit ever
    CheckpointEvent m_onEnter;  ///< on every entry of the hero

    bool _tracked = false; ///< reported to analytics in this level load
    bool _visited = false; ///< the save holds it
    std::string levelGUID, checkpointGUID;
    LevelData* levelData = nullptr;
    LevelStageData* levelStageData = nullptr;
    /// Until the level's first spawn has finished, entries only raise `onEnter`.
    bool firstSpawned = false;

    CheckpointEvent& onRespawn() { return m_onRespawn; }
    CheckpointEvent& onTrigger() { return m_onTrigger; }
    CheckpointEvent& onUnlock() { return m_onUnlock; }
    CheckpointEvent& onEnter() { return m_onEnter; }
    bool visited() const { return _visited; }
    /// The record, read from `checkpointAssetPath` on first use.
    zubo::CheckpointAsset* CheckpointAsset();

    void OnFirstSpawn(ZBOCharacterController* character, Checkpoint* checkpoint);

    void wake() override;
    void destroy() override;
    void triggerEnter(engine::Collider& other) override;
    void triggerExit(engine::Collider& other) override;

private:
    /// Takes the guids from the record and `onTrigger` from the save when it holds this checkpoint.
    void readSavedVisit();
    void moveRespawnForward();
    void unlock();
    /// Reports the time and deaths since the last checkpoint, once a level load.
    void track();
    engine::ListenerId firstSpawnListener{};
};

} // namespace zubo
