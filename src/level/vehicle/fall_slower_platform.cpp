/*
 * Runs the vehicle as a state machine in m_State. The core platform's enter event calls board,
 * frame walks the hero to the centre, and activate swaps him for the vehicle and makes it a
 * player. From then on step either runs the inherited controller or, once moveToPosition was
 * called, steers the landing. turnOff and destroyInFlight close the flight and restart returns to
 * the initial state from wherever it stands; all three return a held hero through giveHeroBack.
 * JumpReleased works only in ACTIVE, so the flight-ending methods call it before they change the
 * state.
 */
#include "level/vehicle/fall_slower_platform.h"

#include "core/scene/scene_manager.h"
#include "engine/base/mathf.h"
#include "engine/scene/time.h"
#include "hero/input/zbo_input.h"
#include "level/platforms/core_platform.h"

#include <algorithm>
#include <cmath>

namespace zubo {

ENGINE_TYPE(FallSlowerPlatform, ZBOCharacterController) {
    using F = FallSlowerPlatform;
    type.stepOrder(engine::StepOrder::Hero);
    type.field("m_CorePlatform", &F::m_CorePlatform);
    type.field("m_ZuboObjects", &F::m_ZuboObjects);
    type.field("m_SlowerParticleSystem", &F::m_SlowerParticleSystem);
    type.field("m_Hit1Object", &F::m_Hit1Object);
    type.field("m_Hit2Object", &F::m_Hit2Object);
    type.field("m_Hit3Object", &F::m_Hit3Object);
    type.field("m_DestroyObject", &F::m_DestroyObject);
    type.field("m_HitBackForce", &F::m_HitBackForce);
    type.field("onActivate", &F::onActivate);
    type.field("onDeactivate", &F::onDeactivate);
    type.field("onDestroy", &F::onDestroy);
    type.field("onHit1", &F::onHit1);
    type.field("onHit2", &F::onHit2);
    type.field("onHit3", &F::onHit3);
    type.field("onRestart", &F::onRestart);
    type.field("onUpActivate", &F::onUpActivate);
    type.field("onUpDeactivate", &F::onUpDeactivate);
    type.field("onLandingStart", &F::onLandingStart);
    type.field("onLandingEnd", &F::onLandingEnd);
    type.operation("hit", &F::hit);
    type.operation("moveToPosition", &F::moveToPosition);
    type.operation("turnOff", &F::turnOff);
    type.operation("destroy", &F::destroyInFlight);
    type.operation("restart", &F::restart);
}

// Set-up: the controller's own, without an input source of its own until it flies. It joins the players
// when it first takes the hero, behind him: one in the scene wakes before the hero is spawned, and the first
// player is the one the camera, the respawn and the level end take for Zubo.

void FallSlowerPlatform::wake() {
    // Lets restart return early when it is called before the body reference below has been set.
    m_WasAwake = true;
    m_Rigidbody = component<engine::Body>();
    m_CorePlatform->onCharacterEnter.set([this](ZBOCharacterController* hero) { board(hero); });
    m_AnimatorCharacterState.below = true;
    setUpBody();
}

void FallSlowerPlatform::enable() {
    UpdateGravity();
    ResetVelocity();
    ResetJump();
    // A gamepad must not give it a source of its own before it flies.
    if (flying()) UpdateJoysticks();
}

// Boarding and the walk to the centre.

void FallSlowerPlatform::board(ZBOCharacterController* hero) {
    // Input goes off first, so that the player cannot steer against the walk. The side he stands
    // on picks the direction: a hero at x 3 and a vehicle at x 5 give MOVE_TO_CENTER_RIGHT. With
    // equal x there is nothing to walk and the flight starts at once.
    m_Character = hero;
    hero->EnablePlayerInput(false);
    float heroX = hero->transform().position().x, ownX = transform().position().x;
    if (heroX < ownX)
        m_State = InternalState::MOVE_TO_CENTER_RIGHT;
    else if (heroX > ownX)
        m_State = InternalState::MOVE_TO_CENTER_LEFT;
    else
        activate(false);
}

// Walks the hero one call per frame until he reaches or passes the centre. The comparison is not
// an equality because a step may carry him over the exact x.
void FallSlowerPlatform::frame() {
    if (m_State != InternalState::MOVE_TO_CENTER_LEFT && m_State != InternalState::MOVE_TO_CENTER_RIGHT)
        return;
    ZBOCharacterController& hero = *m_Character;
    float heroX = hero.transform().position().x, ownX = transform().position().x;
    if (m_State == InternalState::MOVE_TO_CENTER_RIGHT) {
        if (ownX <= heroX)
            activate(false);
        else
            hero.MoveHorizontal(1);
    } else {
        // He came from the right and so faces left on arrival; passing true turns him round, while
        // a hero walking right needs no turn.
        if (ownX >= heroX)
            activate(true);
        else
            hero.MoveHorizontal(-1);
    }
}

// ACTIVE is set before the event is raised, so listeners already find the vehicle flying. The hero
// has to be turned before his object is switched off, and the vehicle takes its input sources
// last.
void FallSlowerPlatform::activate(bool faceRight) {
    m_State = InternalState::ACTIVE;
    onActivate.raise();
    ZBOCharacterController& hero = *m_Character;
    // A nudge to the right turns him without a step.
    if (faceRight) hero.MoveHorizontal(0.01f);
    m_Rigidbody->setKind(engine::BodyKind::Dynamic);
    showOnly(nullptr);
    hero.object().setActive(false);
    for (auto& figure : m_ZuboObjects)
        if (figure) figure->setActive(true);
    SceneManager::AddPlayer<ZBOCharacterController>(this);
    UpdatePlayerInput();
}

// Flight.

void FallSlowerPlatform::JumpPressed() {
    if (!flying()) return;
    // Only ResolveJump reads this flag, so the slower fall begins when the gravity scale is next
    // worked out.
    m_Slower = true;
    if (m_SlowerParticleSystem) m_SlowerParticleSystem->play();
    onUpActivate.raise();
}

void FallSlowerPlatform::JumpReleased() {
    if (!flying()) return;
    m_Slower = false;
    if (m_SlowerParticleSystem) m_SlowerParticleSystem->stop();
    onUpDeactivate.raise();
}

// Recomputes the gravity scale from the default on each call, so the slowing never accumulates: a
// default of 3 becomes 0.03 while jump is held and is 3 again after release.
void FallSlowerPlatform::ResolveJump() {
    if (delayedJump) _jumped = true;
    gravityScale = defaultGravityScaleUngrounded * (m_Slower ? slowedGravityFactor : 1.0f);
}

// In the remaining states nothing is simulated here, so a waiting or closed vehicle does not run
// the controller's physics.
void FallSlowerPlatform::step() {
    if (m_State == InternalState::ACTIVE)
        ZBOCharacterController::step();
    else if (m_State == InternalState::LANDING)
        land();
}

void FallSlowerPlatform::lateFrame() {
    if (flying()) ZBOCharacterController::lateFrame();
}

FallSlowerPlatform::HitResult FallSlowerPlatform::hit() {
    if (!flying()) return HitResult::NONE;
    // The push opposes the motion and its strength does not depend on the speed: a velocity of (3,
    // -4) with a force of 10 gives (-6, 8).
    addedForce = -engine::mathf::normalized(velocity()) * m_HitBackForce;
    // Starting from three lives, the first three hits leave 2, 1 and 0 and each returns HIT; the
    // fourth finds 0 and returns KILL.
    if (m_Lifes > 0) {
        --m_Lifes;
        if (m_Lifes == 2) {
            showOnly(m_Hit1Object.get());
            onHit1.raise();
        } else if (m_Lifes == 1) {
            showOnly(m_Hit2Object.get());
            onHit2.raise();
        } else {
            showOnly(m_Hit3Object.get());
            onHit3.raise();
        }
        return HitResult::HIT;
    }
    // The wreck is shown before destroyInFlight raises onDestroy, so listeners find it already
    // visible.
    showOnly(m_DestroyObject.get());
    destroyInFlight();
    return HitResult::KILL;
}

// Landing.

void FallSlowerPlatform::moveToPosition(engine::Object* target) {
    if (!flying() || !target) return;
    // Order matters: the release clears m_Slower only while the state is still ACTIVE, and
    // ResolveJump then restores the full gravity scale that land uses as its sinking speed.
    JumpReleased();
    ResolveJump();
    m_State = InternalState::LANDING;
    m_Rigidbody->setKind(engine::BodyKind::Kinematic);
    if (m_SlowerParticleSystem) m_SlowerParticleSystem->play();
    EnablePlayerInput(false);
    m_LandingPosition = target->transform().position();
    // Kept as the divisor for the share of the way still left in land.
    m_StartLandingDistance = glm::length(glm::vec2(m_LandingPosition) - m_Rigidbody->position());
    onLandingStart.raise();
}

void FallSlowerPlatform::land() {
    glm::vec2 d = glm::vec2(m_LandingPosition) - m_Rigidbody->position();
    // The target is level with the body or above it, so the descent is over, whatever sideways
    // distance remains. turnOff raises onDeactivate and returns the hero before onLandingEnd is
    // raised.
    if (d.y >= 0) {
        m_Rigidbody->setVelocity({0, 0});
        turnOff();
        onLandingEnd.raise();
        return;
    }
    // Sinks no slower than the airborne fall and eases in sideways as the remaining distance shrinks.
    float ratio = m_StartLandingDistance > 0 ? glm::length(d) / m_StartLandingDistance : 0;
    float gravityY = physics().gravity().y;
    // Sideways speed equals the remaining offset, capped at horizontalSpeed: with a cap of 6, an
    // offset of -2 gives -2 and one of 9 gives 6.
    float vx = std::min(horizontalSpeed, std::abs(d.x)) * (d.x < 0 ? -1.0f : d.x > 0 ? 1.0f : 0.0f);
    // Both values are negative when falling, so the minimum is the faster descent. With d.y -4,
    // ratio 0.5 and a gravity product of -3, the candidates are -2 and -3 and the body sinks at
    // -3.
    m_Rigidbody->setVelocity({vx, std::min(d.y * ratio, gravityY * gravityScale)});
}

// Ending a flight.

void FallSlowerPlatform::turnOff() {
    // Makes a second call harmless: a closed vehicle has no hero to return.
    if (m_State != InternalState::ACTIVE && m_State != InternalState::LANDING) return;
    JumpReleased();
    // JumpReleased does nothing in LANDING, yet moveToPosition started the particles, so they are
    // stopped here as well.
    if (m_SlowerParticleSystem) m_SlowerParticleSystem->stop();
    m_State = InternalState::CLOSED;
    setKinematicAtRest();
    onDeactivate.raise();
    giveHeroBack();
}

void FallSlowerPlatform::destroyInFlight() {
    if (!flying()) return;
    JumpReleased();
    // Closing before the event keeps a listener that calls turnOff or destroyInFlight from ending
    // the same flight twice.
    m_State = InternalState::CLOSED;
    onDestroy.raise();
    setKinematicAtRest();
    giveHeroBack();
}

void FallSlowerPlatform::restart() {
    if (!m_WasAwake) return;
    // A hero still hidden or led to the centre would otherwise be forgotten without his body or input.
    bool heroHeld = m_State == InternalState::ACTIVE || m_State == InternalState::LANDING ||
                    m_State == InternalState::MOVE_TO_CENTER_LEFT ||
                    m_State == InternalState::MOVE_TO_CENTER_RIGHT;
    // Runs while m_State still holds the old state, which JumpReleased checks, and before
    // m_Character is cleared, which giveHeroBack dereferences.
    if (heroHeld && m_Character) {
        JumpReleased();
        if (m_SlowerParticleSystem) m_SlowerParticleSystem->stop();
        giveHeroBack();
    }
    m_Character = nullptr;
    setKinematicAtRest();
    transform().setLocalPosition({0, 0, 0});
    transform().setLocalRotation(glm::quat(1, 0, 0, 0));
    // Copies the reset place and angle into the body, so that it agrees with the object's
    // transform.
    m_Rigidbody->setPosition(glm::vec2(transform().position()));
    m_Rigidbody->setRotation(transform().angle());
    showOnly(nullptr);
    m_State = InternalState::NONE;
    m_Slower = false;
    m_Lifes = 3;
    onRestart.raise();
    // Drops any knock-back left by a hit, so it cannot push the next flight.
    addedForce = {0, 0};
}

// Needs a boarded hero, since m_Character is dereferenced without a check. Input is enabled again
// because board switched it off.
void FallSlowerPlatform::giveHeroBack() {
    // Its own sources hold the touch buttons' handlers: they go before the hero's are made anew.
    RemoveAllInputs();
    ZBOCharacterController& hero = *m_Character;
    hero.EnablePlayerInput(true);
    hero.object().setActive(true);
    hero.UpdatePlayerInput();
    for (auto& figure : m_ZuboObjects)
        if (figure) figure->setActive(false);
}

// A kinematic body still moves by its velocity, which is how land steers it, so both velocities
// are cleared or it would drift on.
void FallSlowerPlatform::setKinematicAtRest() {
    m_Rigidbody->setKind(engine::BodyKind::Kinematic);
    m_Rigidbody->setVelocity({0, 0});
    m_Rigidbody->setAngularVelocity(0);
}

// Passing null hides all four, since no existing object equals null; unassigned references are
// skipped.
void FallSlowerPlatform::showOnly(engine::Object* shown) {
    for (engine::Object* o :
         {m_Hit1Object.get(), m_Hit2Object.get(), m_Hit3Object.get(), m_DestroyObject.get()})
        if (o) o->setActive(o == shown);
}

} // namespace zubo
