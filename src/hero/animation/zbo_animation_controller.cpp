/*
 * Translates the character controller's state into animator parameters once a frame. frame() first
 * refreshes the ground, jump and velocity fields, and the write and update steps after it read
 * them, so their order matters. Idle, Die, Bark and the piss and sleep flags are requests: they
 * only change fields, which later steps of a frame turn into triggers and bools. While cinematic
 * is set, walking, jumping and idle poses are held back so that scripted animations can play.
 */
#include "hero/animation/zbo_animation_controller.h"

#include "engine/base/log.h"
#include "engine/base/mathf.h"
#include "engine/host/host.h"
#include "engine/scene/world.h"
#include "hero/controller/zbo_character_controller.h"
#include "hero/rendering/cutout_skeleton.h"
#include "level/sound/audio_play_random.h"
#include "puzzles/cutscenes/cutscene.h"

#include <cmath>

namespace zubo {

namespace mathf = engine::mathf;

namespace {
/// An air time longer than this ends in a puff of dust.
constexpr float puffAirTime = 0.7f;
constexpr float walkPuffInterval = 0.1f;
// Speeds up to this count as standing for the jump blend and the walking dust.
constexpr float moving = 0.01f;
/// Standing still this long starts an idle pose.
constexpr float idleAfter = 4;
// Measured from lastSitTime, the moment Idle() started the pose.
constexpr float sitLength = 8;
constexpr float shortPoseLength = 4;
/// He balances on an edge only after standing there this long.
constexpr float edgeAfter = 0.1f;
/// Air time after which a fall counts as a fall and not a step down.
constexpr float fallingAfter = 0.2f;
} // namespace

// Asking for the current pose again changes nothing, so its start time is not pushed back. The
// pose is only noted here; updateIdle() passes it to the animator if he stands still on the
// ground, and otherwise drops it.
void ZBOAnimationController::Idle(IDLE_TYPE type) {
    if (type == idleType) return;
    lastIdleType = idleType;
    idleType = type;
    float now = time().time;
    switch (type) {
    case IDLE_TYPE::SIT:
        lastSitTime = now;
        break;
    case IDLE_TYPE::PISS:
        lastPissTime = now;
        break;
    case IDLE_TYPE::HOWL:
        lastHowlTime = now;
        break;
    case IDLE_TYPE::SNIFF:
        lastSniffTime = now;
        break;
    case IDLE_TYPE::BACKFLIP:
        lastBackfliplTime = now;
        break;
    case IDLE_TYPE::DEFAULT:
        break;
    }
}

void ZBOAnimationController::resetIdle() {
    if (idleType == IDLE_TYPE::DEFAULT) return;
    lastIdleType = idleType;
    idleType = IDLE_TYPE::DEFAULT;
}

// The trigger goes out at the end of the next frame() and clears die, but cinematic stays set, so
// walking, jumping and idling remain held back after it.
void ZBOAnimationController::Die(DEATH_TYPE type) {
    die = true;
    cinematic = true;
    deathType = type;
}

// Works like Die(): bark is used up by one trigger while cinematic stays set. The target is kept
// for face(), which turns him towards it during the bark state; with a null target he faces by
// input or footing.
void ZBOAnimationController::Bark(engine::Object* target) {
    barkTarget = target;
    cinematic = true;
    bark = true;
}

// Plays the state directly instead of setting a parameter, so it does not wait for frame().
void ZBOAnimationController::WakeUp() {
    animator->play("wake up", 0);
}

// Reads back what writeWalk() last wrote. It writes exactly 0 or 1, which is why comparing floats
// for equality works here.
bool ZBOAnimationController::isPushing() const {
    return animator->getFloat("blendTreeWalk") == 1;
}

// All three ground contacts are needed. Idle poses start only here, since one side without ground
// means he is at an edge.
bool ZBOAnimationController::standingSafe() const {
    const auto& s = characterController->collisionState;
    return s.standindOnLeftSide && s.standingOnCenter && s.standindOnRightSide;
}

bool ZBOAnimationController::supportedOnlyLeft() const {
    const auto& s = characterController->collisionState;
    return s.standindOnLeftSide && !s.standindOnRightSide;
}

bool ZBOAnimationController::supportedOnlyRight() const {
    const auto& s = characterController->collisionState;
    return s.standindOnRightSide && !s.standindOnLeftSide;
}

void ZBOAnimationController::frame() {
    const float dt = time().deltaTime;
    trackGround();
    characterVelocity = characterController->velocityForAnimationController();
    // Whole hundredths, so that tiny drifts count as standing: 0.004 becomes 0, while 3.2 becomes
    // 320. The idle, walk and facing steps compare these with 0.
    characterVelocityX = mathf::roundToInt(characterVelocity.x * 100);
    characterVelocityY = mathf::roundToInt(characterVelocity.y * 100);
    blendJump(dt);
    puffWhileWalking(dt);
    // At time scale 0 the input can still change, and he must not turn around in a paused game.
    if (time().timeScale != 0) face();
    writeWalk();
    writeJump();
    updateIdle(dt);
    writeScriptedStates();
}

void ZBOAnimationController::trackGround() {
    ZBOCharacterController::ZBOCharacterState state = characterController->CollisionState();
    lastGrounded = grounded;
    // Latches the jump until he lands, so the blend restarts from 0 once per jump and not on each
    // frame the controller reports it.
    if (characterController->jumped() && !jumped) {
        jumpDirection = 0;
        jumped = true;
    }
    grounded = state.below;
    // Everything below runs only on the frame where ground contact changes.
    if (grounded == lastGrounded) return;
    if (grounded) {
        jumped = false;
        jumpDirection = 1;
    }
    if (state.wasUngroundedTime > puffAirTime && groundPuffParticles) {
        engine::Object& puff = groundPuffParticles->object();
        // Off and then on gives the object a fresh activation, whether it was inactive or still
        // active from the last puff.
        puff.setActive(false);
        puff.setActive(true);
        groundPuffParticles->play();
    }
}

// Moves the blend value through the phases of a jump by air time: towards 0 (or 0.5 when moving
// sideways) before 0.3 s, towards 1 until 0.5 s, then towards 1.5. At dt 0.02 a moving jump goes
// 0, 0.1, 0.18. Without a jump the value stays 1, so walking off a ledge starts from there.
void ZBOAnimationController::blendJump(float dt) {
    if (!jumped) {
        jumpDirection = 1;
        return;
    }
    float u = characterController->collisionState.ungroundedTime;
    if (u < 0.3f)
        jumpDirection =
            mathf::lerp(jumpDirection, std::fabs(characterVelocity.x) < moving ? 0.0f : 0.5f, 10 * dt);
    else if (u < 0.5f)
        jumpDirection = mathf::lerp(jumpDirection, 1, dt);
    else
        jumpDirection = mathf::lerp(jumpDirection, 1.5f, 2 * dt);
}

void ZBOAnimationController::puffWhileWalking(float dt) {
    if (!grounded || std::fabs(characterVelocity.x) <= moving) return;
    // The timer runs only while he walks on the ground and keeps its value when he stops. With dt
    // 0.03 it reaches 0.12 after four frames, and the fifth emits a particle.
    if (elapsedEmission < walkPuffInterval) {
        elapsedEmission += dt;
        return;
    }
    if (walkPuffParticles) walkPuffParticles->emit(1);
    elapsedEmission = 0;
}

void ZBOAnimationController::face() {
    float facing = characterController->rawInputDirection().x;
    engine::Object* target = barkTarget.get();
    // A bark aimed at something outranks the input, so he keeps looking at the target while the
    // state plays.
    if (animator->inState("bark") && target) {
        facing =
            mathf::sign(target->transform().position().x - characterController->transform().position().x);
    } else if (characterVelocityX == 0) {
        // With ground under one side only, he looks towards the drop: support on the left turns
        // him right.
        if (supportedOnlyLeft())
            facing = 1;
        else if (supportedOnlyRight())
            facing = -1;
    }
    // Only a negative direction flips the picture; 0 leaves it unflipped.
    skeletonAnimator->setFlipX(facing < 0);
}

void ZBOAnimationController::writeWalk() {
    // Zeroing blendTreeJump here relies on writeJump() running afterwards: in the air that step
    // puts the real value back. In the opposite order the jump blend would be lost.
    if (!grounded || cinematic || characterVelocityX == 0) {
        animator->setInteger("horizontalSpeed", 0);
        animator->setFloat("blendTreeJump", 0);
        // Letting go of a wall must end the push, or whatever listens for it goes on by itself.
        animator->setFloat("blendTreeWalk", 0);
        return;
    }
    const auto& s = characterController->collisionState;
    // Touching a wall on either side while moving counts as pushing; isPushing() reports this
    // value.
    animator->setFloat("blendTreeWalk", s.left || s.right ? 1.0f : 0.0f);
    animator->setInteger("horizontalSpeed", int(std::ceil(std::fabs(float(characterVelocityX)))));
}

void ZBOAnimationController::writeJump() {
    if (cinematic) {
        animator->setInteger("verticalSpeed", 0);
        return;
    }
    // A jump shows at once, but a fall without one must last longer than 0.2 s. Stepping off a
    // kerb for 0.15 s therefore keeps the ground animation. verticalSpeed is just a 0 or 1 switch.
    bool inAir = jumped || (!grounded && characterController->collisionState.ungroundedTime > fallingAfter);
    if (inAir) {
        animator->setInteger("verticalSpeed", 1);
        animator->setFloat("blendTreeJump", jumpDirection);
    } else {
        animator->setInteger("verticalSpeed", 0);
    }
}

void ZBOAnimationController::updateIdle(float dt) {
    animator->setFloat("blendTreeIdle", 0);
    const bool still = characterVelocityX == 0 && characterVelocityY == 0;
    // A cutscene poses him itself: a pose asked for meanwhile is dropped.
    if (!grounded || cinematic || !still || Cutscene::inCutscene()) {
        standStillElapsed = 0;
        resetIdle();
    } else {
        standStillElapsed += dt;
    }

    const float now = time().time;
    // At an edge the pose is dropped but the standing time keeps counting, so the edge animation
    // below can still start.
    if (cinematic || !standingSafe()) {
        resetIdle();
    } else {
        if (standStillElapsed >= idleAfter) {
            if (idleType == IDLE_TYPE::DEFAULT) {
                // SIT takes every draw other than 2 and 3, which makes it the more frequent pose.
                int r = mathf::randomRange(world().host().random(), 0, 4);
                Idle(r == 2 ? IDLE_TYPE::SNIFF : r == 3 ? IDLE_TYPE::HOWL : IDLE_TYPE::SIT);
            } else if (idleType == IDLE_TYPE::SIT && now - lastSitTime > sitLength) {
                // The standing time is not cleared after sitting, so a new pose is drawn on the
                // next frame. Sitting down at 4 s, he gets up just after 12 s and picks again.
                resetIdle();
            } else if ((idleType == IDLE_TYPE::HOWL && now - lastHowlTime > shortPoseLength) ||
                       (idleType == IDLE_TYPE::SNIFF && now - lastSniffTime > shortPoseLength)) {
                resetIdle();
            }
        }
        // This request needs no four seconds of waiting. The flag outlives resetIdle() and is
        // cleared only when the trigger is sent, so one made while he walks takes effect once he
        // stands still on firm ground.
        if (piss && idleType != IDLE_TYPE::PISS) {
            Idle(IDLE_TYPE::PISS);
            lastPissTime = now;
        }
    }

    // The short delay keeps the edge animation from flashing up when he pauses there for an
    // instant.
    if (!grounded || cinematic || !still || standStillElapsed <= edgeAfter) {
        animator->setBool("standingOnEdgeLeft", false);
        animator->setBool("standingOnEdgeRight", false);
    } else {
        animator->setBool("standingOnEdgeLeft", supportedOnlyLeft());
        animator->setBool("standingOnEdgeRight", supportedOnlyRight());
    }

    if (!grounded || cinematic || !still) return;
    // PISS, HOWL, SNIFF and BACKFLIP are one-shot: the pose goes back to DEFAULT as the trigger is
    // sent, or it would fire again next frame, and the standing time restarts so that the next
    // random pose is four seconds away.
    switch (idleType) {
    case IDLE_TYPE::PISS:
        animator->setTrigger("piss");
        resetIdle();
        standStillElapsed = 0;
        piss = false;
        break;
    case IDLE_TYPE::HOWL:
        animator->setTrigger("howl");
        resetIdle();
        standStillElapsed = 0;
        break;
    case IDLE_TYPE::SNIFF:
        animator->setTrigger("sniff");
        resetIdle();
        standStillElapsed = 0;
        break;
    case IDLE_TYPE::BACKFLIP:
        engine::log::message("Do A Backflip");
        animator->setTrigger("backflip");
        resetIdle();
        standStillElapsed = 0;
        break;
    default:
        break;
    }
    // Sitting lasts, so it is a bool that holds for as long as idleType stays SIT.
    animator->setBool("sit", idleType == IDLE_TYPE::SIT);
}

void ZBOAnimationController::writeScriptedStates() {
    // cinematic and sleeping are states copied every frame, while bark and die are sent once and
    // then cleared.
    animator->setBool("cinematic", cinematic);
    if (bark) {
        animator->setTrigger("bark");
        bark = false;
    }
    animator->setBool("sleeping", sleep);
    if (die) {
        // Every death type other than DROWN shares the "dying" trigger.
        animator->setTrigger(deathType == DEATH_TYPE::DROWN ? "drowning" : "dying");
        die = false;
    }
}

// Registers the members under quoted names, running state such as grounded and elapsedEmission
// included. The strings are separate from the members, so renaming a member does not change the
// name it is registered under.
ENGINE_TYPE(ZBOAnimationController, engine::Component) {
    using A = ZBOAnimationController;
    type.field("animator", &A::animator);
    type.field("skeletonAnimator", &A::skeletonAnimator);
    type.field("groundPuffParticles", &A::groundPuffParticles);
    type.field("walkPuffParticles", &A::walkPuffParticles);
    type.field("characterController", &A::characterController);
    type.field("normalDeathAudioSource", &A::normalDeathAudioSource);
    type.field("customDeathAudioSource", &A::customDeathAudioSource);
    type.field("jumpAudioSource", &A::jumpAudioSource);
    type.field("edgeAudioSource", &A::edgeAudioSource);
    type.field("wakeUpAudioSource", &A::wakeUpAudioSource);
    type.field("howlAudioSource", &A::howlAudioSource);
    type.field("sniffingAudioSource", &A::sniffingAudioSource);
    type.field("talkAudioSource", &A::talkAudioSource);
    type.field("idleType", &A::idleType);
    type.field("lastIdleType", &A::lastIdleType);
    type.field("lastSniffTime", &A::lastSniffTime);
    type.field("lastSitTime", &A::lastSitTime);
    type.field("lastPissTime", &A::lastPissTime);
    type.field("lastHowlTime", &A::lastHowlTime);
    type.field("lastBackfliplTime", &A::lastBackfliplTime);
    type.field("piss", &A::piss);
    type.field("cinematic", &A::cinematic);
    type.field("bark", &A::bark);
    type.field("die", &A::die);
    type.field("sleep", &A::sleep);
    type.field("deathType", &A::deathType);
    type.field("jumpDirection", &A::jumpDirection);
    type.field("barkTarget", &A::barkTarget);
    type.field("standStillElapsed", &A::standStillElapsed);
    type.field("grounded", &A::grounded);
    type.field("lastGrounded", &A::lastGrounded);
    type.field("jumped", &A::jumped);
    type.field("characterVelocity", &A::characterVelocity);
    type.field("characterVelocityX", &A::characterVelocityX);
    type.field("characterVelocityY", &A::characterVelocityY);
    type.field("elapsedEmission", &A::elapsedEmission);
    type.operation("Idle", &A::Idle);
    type.operation("Die", &A::Die);
    type.operation("Bark", &A::Bark);
    type.operation("WakeUp", &A::WakeUp);
}

} // namespace zubo
