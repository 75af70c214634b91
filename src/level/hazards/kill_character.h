#pragma once
// The hazard that kills Zubo. Every kill is counted for the statistics and the death-count achievements.
// In the standard game the hero dies and comes back at the respawn checkpoint behind the iris, his input
// and own pace given back once it has opened; in the challenge a screenshot is taken and the death screen
// opens when the death has played.

#include "engine/scene/component.h"
#include "hero/animation/zbo_animation_controller.h"

namespace engine {
class Collider;
}

namespace zubo {

class ZBOCharacterController;

class KillCharacter : public engine::Component {
public:
    static constexpr const char* revenantAchievement = "com.plomvard.zubo2.revenant";
    static constexpr const char* resurrectionRoutineAchievement = "com.plomvard.zubo2.ressurectionroutine";
    static constexpr const char* resurrectedAchievement = "com.plomvard.zubo2.resurected";
    static constexpr float respawnIrisSeconds = 0.5f;

    DEATH_TYPE type = DEATH_TYPE::DEFAULT;

    /// Bound to a trigger's entry: kills the hero whose body owns the collider; anything else is ignored.
    virtual void Kill(engine::Collider* collider);
    /// Kills that hero directly.
    void Kill(ZBOCharacterController* characterController);

protected:
    void KillHero(ZBOCharacterController& hero);

private:
    static void KillStats();
    void StandardDeath(ZBOCharacterController& hero);
    void ChallengeDeath(ZBOCharacterController& hero);
};

} // namespace zubo
