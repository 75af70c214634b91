#pragma once
// The slow-fall vehicle (the forest's dandelion). Zubo walks onto its platform, is led to its centre and
// hidden, and the vehicle, showing its own figure of him, flies under the player's input with the hero
// controller's physics: holding jump makes it sink very slowly. Hazards of its kind cost it one of three
// lives; the hit after the last destroys it and kills him. Scene events land it at a point, turn it off or
// put it back at its start (its local origin).
//
// It holds an input source only while it flies: landing, turning off and destruction hand the player's
// input back to the hero with a fresh source of his own.

#include "engine/particles/particles.h"
#include "hero/controller/zbo_character_controller.h"

#include <array>
#include <utility>
#include <vector>

namespace zubo {

class CorePlatform;

class FallSlowerPlatform : public ZBOCharacterController {
public:
    enum class InternalState {
        NONE = 0,
        MOVE_TO_CENTER_LEFT = 1,
        MOVE_TO_CENTER_RIGHT = 2,
        ACTIVE = 3,
        LANDING = 4,
        CLOSED = 5
    };
    enum class HitResult { NONE = 0, HIT = 1, KILL = 2 };

    /// Share of the airborne gravity scale left while jump is held.
    static constexpr float slowedGravityFactor = 0.01f;

    engine::Ref<CorePlatform> m_CorePlatform;
    std::vector<engine::Ref<engine::Object>> m_ZuboObjects;
    engine::Ref<engine::ParticleSystem> m_SlowerParticleSystem;
    engine::Ref<engine::Object> m_Hit1Object, m_Hit2Object, m_Hit3Object;
    engine::Ref<engine::Object> m_DestroyObject;
    float m_HitBackForce = 10;
    InternalState m_State = InternalState::NONE;
    engine::Ref<ZBOCharacterController> m_Character;
    engine::Ref<engine::Body> m_Rigidbody;
    bool m_Slower = false;
    int m_Lifes = 3;
    ZBOCharacterState m_AnimatorCharacterState;
    glm::vec3 m_LandingPosition{0};
    float m_StartLandingDistance = 0;
    bool m_WasAwake = false;
    engine::Event<> onActivate, onDeactivate, onDestroy, onHit1, onHit2, onHit3, onRestart, onUpActivate,
        onUpDeactivate, onLandingStart, onLandingEnd;

    ZBOCharacterController* character() const { return m_Character.get(); }

    HitResult hit();
    void moveToPosition(engine::Object* target);
    void turnOff();
    /// Bound as "destroy": wrecks the vehicle in flight and gives the hero back.
    void destroyInFlight();
    void restart();

    // The controller's behaviour the vehicle replaces.
    ZBOCharacterState CollisionState() override { return m_AnimatorCharacterState; }
    bool isGrounded() override { return false; }
    bool jumped() override { return false; }
    glm::vec2 velocityForAnimationController() override { return {0, 0}; }
    void Jump() override {}
    void JumpPressed() override;
    void JumpReleased() override;
    void ResolveJump() override;
    void UpdateCollider() override {}

    void wake() override;
    void enable() override;
    void step() override;
    void frame() override;
    void lateFrame() override;

private:
    void board(ZBOCharacterController* hero);
    void activate(bool faceRight);
    void land();
    /// Hands the player's input, and his body, back to the hero; the vehicle keeps no input source.
    void giveHeroBack();
    /// Shows at most one of the damage and wreck objects.
    void showOnly(engine::Object* shown);
    void setKinematicAtRest();
    bool flying() const { return m_State == InternalState::ACTIVE; }
};

inline std::array<std::pair<const char*, FallSlowerPlatform::InternalState>, 6>
enumNames(FallSlowerPlatform::InternalState) {
    using S = FallSlowerPlatform::InternalState;
    return {{{"NONE", S::NONE},
             {"MOVE_TO_CENTER_LEFT", S::MOVE_TO_CENTER_LEFT},
             {"MOVE_TO_CENTER_RIGHT", S::MOVE_TO_CENTER_RIGHT},
             {"ACTIVE", S::ACTIVE},
             {"LANDING", S::LANDING},
             {"CLOSED", S::CLOSED}}};
}

inline std::array<std::pair<const char*, FallSlowerPlatform::HitResult>, 3>
enumNames(FallSlowerPlatform::HitResult) {
    using R = FallSlowerPlatform::HitResult;
    return {{{"NONE", R::NONE}, {"HIT", R::HIT}, {"KILL", R::KILL}}};
}

} // namespace zubo
