#pragma once
// The root of every level scene, and through its statics the registry of the running game: the loaded
// scene, the heroes, the game type, the respawn checkpoint, the spawning flag and the cross-cutting input and
// spawn events.

#include "engine/base/event.h"
#include "engine/base/global.h"
#include "engine/base/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zubo {

class Checkpoint;
class CheckpointAsset;
class LevelAsset;
class ZBOCharacterController;
class ZBOInput;
enum class DEATH_TYPE;

class SceneManager : public engine::Component {
public:
    enum class GameType { STANDARD = 0, CHALLENGE = 1 };

    using OnInputDelegate = engine::Event<ZBOCharacterController*, ZBOInput*>;
    using OnSpawnDelegate = engine::Event<ZBOCharacterController*, Checkpoint*>;
    using AddSceneDelegate = std::function<void(SceneManager*)>;
    using RemoveSceneDelegate = std::function<void(SceneManager*)>;

    // Set in the scene.
    engine::Ref<LevelAsset> level;
    std::string levelPath;
    engine::Ref<ZBOCharacterController> characterController;
    std::vector<engine::Ref<engine::Object>> sharingObjects;
    std::vector<engine::Ref<engine::Component>> sharingComponents;
    bool debugGame = false;

    std::vector<engine::Ref<Checkpoint>> _checkpoints;
    bool destroyed = false;
    bool m_FirstSpawnEnabled = false;

    // The registry.
    static engine::Global<bool> continuedChallengeMode;
    static OnInputDelegate& OnInputEnabled();
    static OnInputDelegate& OnInputDisabled();
    static OnSpawnDelegate& OnFirstSpawn();
    static engine::Global<GameType> gameType;
    static engine::Global<bool> _spawning;
    static engine::Global<bool> _inGame;
    static engine::Global<std::string> _lastLoadedSceneUID;
    static engine::Global<AddSceneDelegate> OnAddSceneHandler;
    static engine::Global<RemoveSceneDelegate> OnRemoveSceneHandler;

    /// The level record, read from `levelPath` on first use.
    LevelAsset* Level();
    bool isFirstSpawnEnabled() const { return m_FirstSpawnEnabled; }
    void registerCheckpoint(Checkpoint* checkpoint);
    /// Takes a checkpoint out of `_checkpoints` (it is being destroyed).
    void unregisterCheckpoint(Checkpoint* checkpoint);

    void wake() override;
    void destroy() override;

    static SceneManager* loadedScene();
    static bool inGame() { return _inGame; }
    static CheckpointAsset* respawnCheckpointAsset();
    static void setRespawnCheckpointAsset(CheckpointAsset* checkpoint);
    static const std::string& lastLoadedSceneUID() { return _lastLoadedSceneUID; }
    static void setLastLoadedSceneUID(std::string uid) { _lastLoadedSceneUID = std::move(uid); }
    static void ResetLastLoadedScene() { _lastLoadedSceneUID = std::string(); }

    static void AddScene(SceneManager* scene);
    static void RemoveScene(SceneManager* scene);
    static SceneManager* GetScene(LevelAsset* level);

    // Heroes. These are templates only so that this header needs no hero header: the hero is a component,
    // and the registry keeps it as one.
    template <class C = ZBOCharacterController> static void AddPlayer(C* player) { addPlayer(player); }
    template <class C = ZBOCharacterController> static void RemovePlayer(C* player) { removePlayer(player); }
    static void ClearAllPlayers();
    /// The first registered hero, or null.
    template <class C = ZBOCharacterController> static C* GetPlayer() {
        return static_cast<C*>(firstPlayer());
    }
    /// The registered heroes (as components); null before the first `AddPlayer`.
    static const std::vector<engine::Ref<engine::Component>>* GetPlayers();

    // Loading and unloading level scenes, additively.
    /// Loads the level's scene, or the part the checkpoint lies in; null when the level has no scene name.
    static std::shared_ptr<engine::AsyncOperation> LoadSceneAsync(LevelAsset* levelAsset,
                                                                  CheckpointAsset* checkpointAsset);
    /// Loads the level after the loaded one, or the main-menu record; null when the loaded level is not in
    /// the catalogue.
    static std::shared_ptr<engine::AsyncOperation> LoadNextSceneAsync();
    static void LoadScene(LevelAsset* levelAsset, CheckpointAsset* checkpointAsset);
    /// Unloads the level of the last registered root.
    static void UnloadScene();
    static void UnloadScene(SceneManager* scene);
    static void UnloadScene(LevelAsset* levelAsset);

    /// The roots in registration order; null before the first registration.
    static const std::vector<engine::Ref<SceneManager>>* registeredScenes();
    static void setLoadedScene(SceneManager* scene);

    // Spawning.
    /// The loaded scene's checkpoint to respawn at, or null with a logged error.
    static Checkpoint* respawnCheckpoint();
    /// The loaded scene's checkpoint with that record, or null.
    static Checkpoint* GetCheckpoint(CheckpointAsset* checkpointAsset);
    /// Starts the game of the loaded scene: the hero is placed at the respawn checkpoint and the iris opens.
    static void StartGame();
    static engine::Routine StartGameInternal();
    static engine::Routine CoroutineSpawn(ZBOCharacterController* character, bool firstSpawn);
    /// Places the hero with the iris, outside the level start.
    static void Spawn(ZBOCharacterController* character);
    /// Starts a death of that kind; dropped while a spawn or another death is under way.
    static void Respawn(ZBOCharacterController* character, DEATH_TYPE type);
    static void RespawnImmediate(ZBOCharacterController* character);
    static void RespawnImmediate();
    static void RespawnInternal(ZBOCharacterController* character);
    static void RespawnAllCharacters();
    static void PuzzleCompleted();
    static void RestartChallenge();

private:
    void removeAsDuplicate();
    /// Ends a spawn whose iris is still opening as its end would, for a level that is going.
    static void abandonSpawn();
    static void addPlayer(engine::Component* player);
    static void removePlayer(engine::Component* player);
    static engine::Component* firstPlayer();
};

/// The game mode under the name the menus and services use.
using GameType = SceneManager::GameType;

} // namespace zubo
