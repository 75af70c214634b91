/*
 * Finds the hero, counts the death and then takes one of two paths by game type. Both leave a
 * callback for the end of the death: the standard path respawns the hero, opens the iris and then
 * restores his control, while the challenge path shows the death screen. Since these steps run
 * later, they hold a reference to the hero and test it again each time.
 */
#include "level/hazards/kill_character.h"

#include "core/save/save_manager.h"
#include "core/scene/scene_manager.h"
#include "core/screens/canvas_switcher.h"
#include "engine/base/log.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "hero/camera/camera_controller.h"
#include "hero/controller/zbo_character_controller.h"
#include "hero/states/death_behaviour.h"
#include "services/achievements/achievement_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/screenshot/screenshot.h"

namespace zubo {

namespace {

using HeroRef = engine::Ref<ZBOCharacterController>;

/// Input and the hero's own pace come back only once the iris has opened on him again.
void restoreHero(const HeroRef& ref) {
    // The pending restore is cleared before the hero is looked up, so it does not linger when he
    // is gone.
    DeathBehaviour::ClearPendingRestore();
    ZBOCharacterController* hero = ref.get();
    if (!hero) return;
    hero->setInputControled(DeathBehaviour::inputControlled);
    hero->timeScale = DeathBehaviour::characterTimeScale;
}

void respawnHero(const HeroRef& ref) {
    ZBOCharacterController* hero = ref.get();
    if (!hero) {
        engine::log::error("The killed hero is gone; nobody to respawn");
        return;
    }
    SceneManager::RespawnImmediate(hero);
    if (ZBOAnimationController* driver = hero->zboAnimationController.get()) driver->cinematic = false;
    // The hero is moved first and the camera updated after him, so the iris opens on his new place
    // and not on where he died.
    CameraController::ForceUpdate();
    engine::Object* target = hero->trigger ? &hero->trigger->object() : nullptr;
    CameraController::ShowTransition(
        false, KillCharacter::respawnIrisSeconds, target, [ref] { restoreHero(ref); },
        TransitionType::DEFAULT);
}

void showDeathScreen() {
    CanvasSwitcher::instance()->showScreen("DEATHSCREEN", true);
}

} // namespace

void KillCharacter::Kill(engine::Collider* collider) {
    // Colliders without a body or a hero are passed over silently, since anything may enter a
    // trigger; the overload for a known hero logs a missing one as an error.
    if (!collider) return;
    engine::Body* body = collider->body();
    if (!body) return;
    auto* hero = body->object().component<ZBOCharacterController>();
    if (!hero) return;
    KillHero(*hero);
}

void KillCharacter::Kill(ZBOCharacterController* characterController) {
    if (!characterController) {
        engine::log::error("Kill without a hero");
        return;
    }
    KillHero(*characterController);
}

void KillCharacter::KillHero(ZBOCharacterController& hero) {
    KillStats();
    if (SceneManager::gameType.get() == SceneManager::GameType::STANDARD)
        StandardDeath(hero);
    else
        ChallengeDeath(hero);
}

void KillCharacter::KillStats() {
    AnalyticsManager::AddDeath();
    int earlier = SaveManager::AddDeath();
    // The highest step is tested first, so a count of 150 reports the middle achievement alone.
    // The report is repeated on each further death within a step.
    if (earlier >= 1000)
        AchievementManager::ReportAchievement(revenantAchievement);
    else if (earlier >= 100)
        AchievementManager::ReportAchievement(resurrectionRoutineAchievement);
    else if (earlier >= 10)
        AchievementManager::ReportAchievement(resurrectedAchievement);
}

void KillCharacter::StandardDeath(ZBOCharacterController& hero) {
    // The callback is set before the respawn begins, so it is in place whenever the death
    // finishes.
    DeathBehaviour::onDeathComplete = [ref = HeroRef(&hero)] { respawnHero(ref); };
    SceneManager::Respawn(&hero, type);
}

void KillCharacter::ChallengeDeath(ZBOCharacterController& hero) {
    // The death starts inside the capture's callback, so the picture is taken before the death
    // animation plays. The death type is copied in, so the callback does not need this hazard to
    // exist still.
    Screenshot::Capture([ref = HeroRef(&hero), deathType = type](engine::Texture*) {
        DeathBehaviour::onDeathComplete = std::function<void()>(&showDeathScreen);
        ZBOCharacterController* killed = ref.get();
        if (!killed || !killed->zboAnimationController) {
            engine::log::error("The killed hero is gone; no death to play");
            return;
        }
        killed->zboAnimationController->Die(deathType);
    });
}

ENGINE_TYPE(KillCharacter, engine::Component) {
    type.field("type", &KillCharacter::type);
    // The cast picks the collider version among the overloads; scene events reach that one, and
    // calls to it still go to a derived hazard's override.
    type.operation("Kill", static_cast<void (KillCharacter::*)(engine::Collider*)>(&KillCharacter::Kill));
}

} // namespace zubo
