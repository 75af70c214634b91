// The spawn half of SceneManager: starting the game, placing the hero, deaths and the challenge restart.

#include "core/catalogue/checkpoint_asset.h"
#include "core/catalogue/game_asset.h"
#include "core/catalogue/level_asset.h"
#include "core/hosts/coroutiner.h"
#include "core/level/checkpoint.h"
#include "core/save/save_manager.h"
#include "core/scene/scene_manager.h"
#include "core/screens/canvas_switcher.h"
#include "core/screens/screen_control.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "hero/animation/zbo_animation_controller.h"
#include "hero/camera/black_cam.h"
#include "hero/camera/camera_controller.h"
#include "hero/controller/zbo_character_controller.h"
#include "puzzles/tutorials/tutorial_trigger.h"
#include "services/analytics/analytics_manager.h"

namespace zubo {

namespace {

constexpr float spawnIrisSeconds = 0.5f;
constexpr float challengeIrisSeconds = 1;
/// Without a spawn point the ground is looked for along this ray below the checkpoint.
constexpr float groundRayRaise = 0.25f;
constexpr float groundRayLength = 5;
constexpr const char* heroTemplate = "MainCharacter";

/// What runs when the iris now opening has opened; taken by whoever comes first, the iris or a death.
engine::Global<std::function<void()>> pendingIrisOpened;

void runPendingIrisOpened() {
    std::function<void()> opened = std::move(pendingIrisOpened.get());
    pendingIrisOpened = std::function<void()>{};
    if (opened) opened();
}

/// The game camera, when the level has one; without it the iris cannot play.
CameraController* gameCamera() {
    CameraController* camera = CameraController::instance();
    if (!camera) engine::log::error("no camera controller is registered");
    return camera;
}

void switchGameCamera(bool on) {
    if (CameraController* camera = CameraController::instance()) camera->camera().setEnabled(on);
}

/// Snaps the camera to its target.
void snapCamera() {
    if (gameCamera()) CameraController::ForceUpdate();
}

/// Runs the iris on the hero's trigger, or `done` at once when there is no camera to run it.
void playIris(bool transitionIn, float seconds, ZBOCharacterController& hero, std::function<void()> done) {
    if (!gameCamera()) {
        if (done) done();
        return;
    }
    engine::Object* target = hero.trigger ? &hero.trigger->object() : &hero.object();
    CameraController::ShowTransition(transitionIn, seconds, target, std::move(done), TransitionType::DEFAULT);
}

/// Opens the iris on the hero; `opened` runs once it has, or first thing when a death comes sooner.
void openIris(ZBOCharacterController& hero, float seconds, std::function<void()> opened) {
    pendingIrisOpened = std::move(opened);
    playIris(false, seconds, hero, runPendingIrisOpened);
}

glm::vec2 spawnPosition(Checkpoint& checkpoint, ZBOCharacterController& hero) {
    if (engine::Object* spot = checkpoint.spawnPoint.get()) return spot->transform().position2D();
    glm::vec2 at = checkpoint.object().transform().position2D();
    auto* physics = engine::world().findModule<engine::Physics>();
    if (!physics) return at;
    engine::RaycastHit hit =
        physics->raycast(at + glm::vec2(0, groundRayRaise), {0, -1}, groundRayLength, hero.platformMask);
    return hit ? hit.point : at;
}

/// Whether the hero is gone or his level is no longer the loaded one: left for the menu, or on its way out
/// for a level started anew.
bool levelLeft(const engine::Ref<ZBOCharacterController>& hero) {
    SceneManager* level = SceneManager::loadedScene();
    return !hero || !level || &level->object().scene() != &hero->object().scene();
}

SceneManager* firstActiveRoot() {
    return engine::world().find<SceneManager>();
}

} // namespace

// Checkpoints ------------------------------------------------------------------------------------------

Checkpoint* SceneManager::respawnCheckpoint() {
    SceneManager* scene = loadedScene();
    if (!scene) {
        engine::log::error("Loaded Scene cannot be null!");
        return nullptr;
    }
    std::vector<Checkpoint*> registered;
    for (auto& c : scene->_checkpoints)
        if (c) registered.push_back(c.get());
    if (registered.empty()) {
        engine::log::error("No Checkpoint in scene!");
        return nullptr;
    }
    CheckpointAsset* wanted = respawnCheckpointAsset();
    for (Checkpoint* c : registered) {
        CheckpointAsset* record = c->CheckpointAsset();
        if (!record) continue;
        if (wanted ? record == wanted : record->type == CheckpointType::BEGINNING) return c;
    }
    if (wanted)
        engine::log::warning("Checkpoint not found, taking first");
    else
        engine::log::warning("No Checkpoint is set as beginning, taking first");
    return registered.front();
}

Checkpoint* SceneManager::GetCheckpoint(CheckpointAsset* checkpointAsset) {
    SceneManager* scene = loadedScene();
    if (!scene || !checkpointAsset) return nullptr;
    for (auto& c : scene->_checkpoints)
        if (c && c->CheckpointAsset() == checkpointAsset) return c.get();
    return nullptr;
}

// Starting the game ------------------------------------------------------------------------------------

void SceneManager::StartGame() {
    AnalyticsManager::WriteCheckpointTime();
    if (!loadedScene()) {
        engine::log::warning("Cannot start game before scene was properly loaded!");
        return;
    }
    Coroutiner::Add(StartGameInternal());
}

engine::Routine SceneManager::StartGameInternal() {
    _inGame = true;
    if (_spawning) co_await engine::nextFrame();
    AnalyticsManager::ClearDeaths();
    AnalyticsManager::WriteCheckpointTime();
    if (!loadedScene()) {
        engine::log::warning("Cannot start game before scene was properly loaded!");
        co_return;
    }
    _spawning = true;
    switchGameCamera(false);

    SceneManager& root = *loadedScene();
    ZBOCharacterController* hero = root.characterController.get();
    if (!hero) {
        engine::Object* made = engine::world().instantiate(heroTemplate, &root.object());
        hero = made ? made->component<ZBOCharacterController>() : nullptr;
    }
    if (!hero) {
        engine::log::error("the template \"{}\" made no hero", heroTemplate);
        _spawning = false;
        co_return;
    }
    AddPlayer(hero);
    hero->object().setActive(false);
    hero->InitCharacter();
    // The level's objects wake now, checkpoints included.
    root.object().setActive(true);
    Coroutiner::Add(CoroutineSpawn(hero, true));
}

engine::Routine SceneManager::CoroutineSpawn(ZBOCharacterController* character, bool firstSpawn) {
    engine::Ref<ZBOCharacterController> hero(character);
    co_await engine::endOfFrame();
    // The level may have been left before its hero was placed.
    if (levelLeft(hero)) co_return;

    engine::Time& time = engine::world().time();
    float timeScale = time.timeScale;
    time.timeScale = 0;
    // No pause while the iris opens: its end would restore the time scale behind the pause screen.
    ScreenControl::CanPauseGame = false;
    RespawnInternal(hero.get());
    hero->object().setActive(true);
    snapCamera();

    co_await engine::endOfFrame();
    if (levelLeft(hero)) {
        time.timeScale = timeScale;
        ScreenControl::CanPauseGame = true;
        co_return;
    }

    switchGameCamera(true);
    openIris(*hero, spawnIrisSeconds, [hero, timeScale, firstSpawn] {
        engine::world().time().timeScale = timeScale;
        _spawning = false;
        ScreenControl::CanPauseGame = true;
        // Left while the iris opened: there is no first spawn to announce.
        if (!firstSpawn || levelLeft(hero)) return;
        Checkpoint* at = respawnCheckpoint();
        OnFirstSpawn().raise(hero.get(), at);
        if (SceneManager* root = firstActiveRoot()) root->m_FirstSpawnEnabled = true;
    });
    hero->zboAnimationController->WakeUp();
}

void SceneManager::abandonSpawn() {
    // The iris goes with the level's camera, so its end would never give back the time it froze.
    runPendingIrisOpened();
}

void SceneManager::Spawn(ZBOCharacterController* character) {
    if (_spawning) return;
    _spawning = true;
    engine::Time& time = engine::world().time();
    float timeScale = time.timeScale;
    time.timeScale = 0;
    ScreenControl::CanPauseGame = false;
    RespawnInternal(character);
    if (!character) {
        time.timeScale = timeScale;
        ScreenControl::CanPauseGame = true;
        return;
    }
    snapCamera();
    openIris(*character, spawnIrisSeconds, [timeScale] {
        engine::world().time().timeScale = timeScale;
        _spawning = false;
        ScreenControl::CanPauseGame = true;
    });
}

// Placing the hero -------------------------------------------------------------------------------------

void SceneManager::RespawnInternal(ZBOCharacterController* character) {
    _spawning = false;
    if (!character) {
        engine::log::warning("Character is null! Cannot respawn!");
        return;
    }
    character->DisableAllTriggers();
    character->ResetJump();
    character->ResetVelocity();
    character->ResetRotation();
    Checkpoint* checkpoint = respawnCheckpoint();
    if (!checkpoint) return;
    character->Teleport(spawnPosition(*checkpoint, *character));
    character->RespawnTime();
    character->zboAnimationController->WakeUp();
    character->EnableAllTriggers();
    checkpoint->onRespawn().raise(checkpoint);
}

void SceneManager::Respawn(ZBOCharacterController* character, DEATH_TYPE type) {
    if (_spawning) return;
    if (!character) {
        engine::log::warning("Character is null! Cannot respawn!");
        return;
    }
    // A death while an iris opens: what that iris would have done on opening comes first, so the hero's
    // normal state (input, time scale) is the one the death keeps.
    runPendingIrisOpened();
    _spawning = true;
    character->zboAnimationController->Die(type);
}

void SceneManager::RespawnImmediate(ZBOCharacterController* character) {
    RespawnInternal(character);
}

void SceneManager::RespawnImmediate() {
    RespawnInternal(GetPlayer());
}

void SceneManager::RespawnAllCharacters() {
    if (_spawning) return;
    _spawning = true;
    for (ZBOCharacterController* hero : engine::world().findAll<ZBOCharacterController>())
        RespawnInternal(hero);
    _spawning = false;
}

void SceneManager::PuzzleCompleted() {
    if (ZBOCharacterController* hero = GetPlayer()) hero->zboAnimationController->Idle(IDLE_TYPE::BACKFLIP);
}

// The challenge restart --------------------------------------------------------------------------------

void SceneManager::RestartChallenge() {
    SaveManager::Save();
    ZBOCharacterController* player = GetPlayer();
    GameAsset* game = GameAsset::Instance();
    if (!player || !game || game->levels.empty()) {
        engine::log::error("the challenge cannot restart without a hero and a first level");
        return;
    }
    ScreenControl::CanPauseGame = false;
    ZBOCharacterController& hero = *player;
    hero.EnablePlayerInput(false);
    TutorialTrigger::showContols = false;
    hero.zboAnimationController->cinematic = true;
    playIris(true, challengeIrisSeconds, hero, [] {
        ScreenControl::CanPauseGame = true;
        BlackCam::setVisible(true);
        GameAsset* catalogue = GameAsset::Instance();
        if (catalogue && !catalogue->levels.empty())
            CanvasSwitcher::instance()->loadLevel(catalogue->levels.front().get(), nullptr);
    });
}

} // namespace zubo
