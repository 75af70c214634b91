#pragma once
// Turns the hero controller's state into the parameters of Zubo's animator once a frame: walking, pushing,
// jumping, balancing on edges, facing, the idle poses, and the scripted states (bark, sleep, death,
// wake-up). It also puffs dust on landing and walking.

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/particles/particles.h"
#include "engine/scene/component.h"

#include <glm/vec2.hpp>

#include <array>
#include <utility>

namespace zubo {

class ZBOCharacterController;
class CutoutSkeleton;
class AudioPlayRandom;

enum class IDLE_TYPE { DEFAULT = 0, SIT = 1, PISS = 2, HOWL = 3, SNIFF = 4, BACKFLIP = 5 };
enum class DEATH_TYPE { DEFAULT = 0, DROWN = 1 };

inline std::array<std::pair<const char*, IDLE_TYPE>, 6> enumNames(IDLE_TYPE) {
    return {{{"DEFAULT", IDLE_TYPE::DEFAULT},
             {"SIT", IDLE_TYPE::SIT},
             {"PISS", IDLE_TYPE::PISS},
             {"HOWL", IDLE_TYPE::HOWL},
             {"SNIFF", IDLE_TYPE::SNIFF},
             {"BACKFLIP", IDLE_TYPE::BACKFLIP}}};
}
inline std::array<std::pair<const char*, DEATH_TYPE>, 2> enumNames(DEATH_TYPE) {
    return {{{"DEFAULT", DEATH_TYPE::DEFAULT}, {"DROWN", DEATH_TYPE::DROWN}}};
}

class ZBOAnimationController : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<CutoutSkeleton> skeletonAnimator;
    engine::Ref<engine::ParticleSystem> groundPuffParticles, walkPuffParticles;
    engine::Ref<ZBOCharacterController> characterController;
    /// The death sounds.
    engine::Ref<AudioPlayRandom> normalDeathAudioSource;
    /// Plays a death state's own clip.
    engine::Ref<engine::AudioSource> customDeathAudioSource;
    /// Sounds of the states, and his voice in dialogs.
    engine::Ref<AudioPlayRandom> jumpAudioSource, edgeAudioSource, wakeUpAudioSource, howlAudioSource,
        sniffingAudioSource, talkAudioSource;
    IDLE_TYPE idleType = IDLE_TYPE::DEFAULT;
    IDLE_TYPE lastIdleType = IDLE_TYPE::DEFAULT;
    float lastSniffTime = 0, lastSitTime = 0, lastPissTime = 0, lastHowlTime = 0, lastBackfliplTime = 0;
    bool piss = false;
    bool cinematic = false;
    bool bark = false, die = false;
    bool sleep = false;
    DEATH_TYPE deathType = DEATH_TYPE::DEFAULT;
    float jumpDirection = 0;
    engine::Ref<engine::Object> barkTarget;
    float standStillElapsed = 0;
    bool grounded = false, lastGrounded = false, jumped = false;
    glm::vec2 characterVelocity{0};
    int characterVelocityX = 0, characterVelocityY = 0;
    float elapsedEmission = 0;

    void Idle(IDLE_TYPE type);
    void Die(DEATH_TYPE type);
    void Bark(engine::Object* target);
    void WakeUp();
    bool isPushing() const;
    bool standingSafe() const;

    void frame() override;

private:
    void trackGround();
    void blendJump(float dt);
    void puffWhileWalking(float dt);
    void face();
    void writeWalk();
    void writeJump();
    void updateIdle(float dt);
    void writeScriptedStates();
    /// The variant goes back to DEFAULT, remembering the one it leaves.
    void resetIdle();
    bool supportedOnlyLeft() const;
    bool supportedOnlyRight() const;
};

} // namespace zubo
