/*
 * Moves a platform by giving its body the velocity that reaches a requested pose in one fixed
 * step, and works out how that motion carries a rider. The setters raise flags that step()
 * consumes, so a pose has to be requested again for each step in which the platform should be
 * driven. step() also records recent poses, from which MoveCharacter() can measure the real
 * motion. Without a master body the setters write to the transform directly, and there is no
 * velocity, carry or teleport.
 */
#include "level/platforms/core_platform.h"

#include "engine/base/mathf.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "hero/camera/camera_controller.h"
#include "hero/controller/zbo_character_controller.h"

#include <algorithm>
#include <cmath>

namespace zubo {

namespace {

/// The setters promise to reach their target in one fixed step.
constexpr float dt = engine::Time::fixedStep;
/// Frame ends to wait after a teleport before the body is drawn interpolated again.
constexpr int interpolationRestoreFrames = 3;

// Turns counter-clockwise for positive angles: (1, 0) by 90 degrees becomes (0, 1).
glm::vec2 turned(glm::vec2 v, float degrees) {
    float a = degrees * engine::mathf::deg2rad;
    float c = std::cos(a), s = std::sin(a);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

} // namespace

ENGINE_TYPE(CorePlatform, engine::Component) {
    type.stepOrder(engine::StepOrder::Platform);
    type.field("affectCharacters", &CorePlatform::affectCharacters);
    type.field("simulate", &CorePlatform::simulate);
    type.field("preserveVelocity", &CorePlatform::preserveVelocity);
    type.field("preserveAngularVelocity", &CorePlatform::preserveAngularVelocity);
    type.field("disableRigidBodyUpdate", &CorePlatform::disableRigidBodyUpdate);
    type.field("_masterRigidBody", &CorePlatform::_masterRigidBody);
    type.operation("OnPlatformTouched", &CorePlatform::OnPlatformTouched);
    type.operation("CharacterEnter", &CorePlatform::CharacterEnter);
    type.operation("CharacterExit", &CorePlatform::CharacterExit);
    type.operation("Teleport", static_cast<void (CorePlatform::*)(glm::vec2)>(&CorePlatform::Teleport));
    type.operation("Teleport", static_cast<void (CorePlatform::*)(glm::vec2, bool)>(&CorePlatform::Teleport));
    type.operation("setPosition", &CorePlatform::setPosition);
    type.operation("setPositionX", &CorePlatform::setPositionX);
    type.operation("setPositionY", &CorePlatform::setPositionY);
    type.operation("setRotation", &CorePlatform::setRotation);
    type.operation("setVelocity", &CorePlatform::setVelocity);
}

// Pose and setters.

glm::vec2 CorePlatform::position() const {
    if (engine::Body* body = masterRigidBody()) return body->position();
    return transform().position2D();
}

// With a body nothing moves yet: position() still gives the old place until physics has run, so
// two calls in one step do not add up and the later one wins. Without a body the move is immediate
// and z becomes 0.
void CorePlatform::setPosition(glm::vec2 p) {
    positionChanged = true;
    _moveToPosition = p;
    if (engine::Body* body = masterRigidBody())
        body->setVelocity((p - body->position()) / dt);
    else
        transform().setPosition({p, 0});
}

float CorePlatform::positionX() const {
    return position().x;
}

void CorePlatform::setPositionX(float x) {
    positionChanged = true;
    _moveToPosition.x = x;
    if (engine::Body* body = masterRigidBody()) {
        // The y velocity is kept, so setPositionX() and setPositionY() can be combined in the same
        // step.
        body->setVelocity({(x - body->position().x) / dt, body->velocity().y});
        return;
    }
    glm::vec3 p = transform().position();
    transform().setPosition({x, p.y, p.z});
}

float CorePlatform::positionY() const {
    return position().y;
}

void CorePlatform::setPositionY(float y) {
    positionChanged = true;
    _moveToPosition.y = y;
    if (engine::Body* body = masterRigidBody()) {
        body->setVelocity({body->velocity().x, (y - body->position().y) / dt});
        return;
    }
    glm::vec3 p = transform().position();
    transform().setPosition({p.x, y, p.z});
}

float CorePlatform::rotation() const {
    if (engine::Body* body = masterRigidBody()) return body->rotation();
    return transform().angle();
}

void CorePlatform::setRotation(float degrees) {
    rotationChanged = true;
    _moveToRotation = degrees;
    if (engine::Body* body = masterRigidBody())
        body->setAngularVelocity((degrees - body->rotation()) / dt);
    else
        transform().setEulerAngles({0, 0, degrees});
}

glm::vec2 CorePlatform::velocity() const {
    if (engine::Body* body = masterRigidBody()) return body->velocity();
    return glm::vec2(0);
}

void CorePlatform::setVelocity(glm::vec2 v) {
    // This raises no flag, so the next step() already scales the velocity by preserveVelocity.
    if (engine::Body* body = masterRigidBody()) body->setVelocity(v);
}

// History.

void CorePlatform::FillPositionBuffers(glm::vec2 p, bool all) {
    if (all) {
        _positionBuffer.fill(p);
        return;
    }
    // Shifts from the old end towards the front, because the other direction would copy the newest
    // entry over all the others.
    for (int i = _positionBufferLength - 1; i > 0; --i)
        _positionBuffer[size_t(i)] = _positionBuffer[size_t(i - 1)];
    _positionBuffer[0] = masterBody().position();
}

void CorePlatform::FillRotationBuffers(float r, bool all) {
    if (all) {
        _rotationBuffer.fill(r);
        return;
    }
    for (int i = _rotationBufferLength - 1; i > 0; --i)
        _rotationBuffer[size_t(i)] = _rotationBuffer[size_t(i - 1)];
    _rotationBuffer[0] = masterBody().rotation();
}

// Lifecycle.

void CorePlatform::wake() {
    characters.clear();
    mainCollider2D = component<engine::Collider>();
    // An assigned body takes precedence over that of the platform's own collider. If neither
    // exists, the platform works on its transform.
    if (!_masterRigidBody && mainCollider2D) _masterRigidBody = mainCollider2D->body();
    resetFromBody();
}

void CorePlatform::enable() {
    resetFromBody();
}

void CorePlatform::resetFromBody() {
    engine::Body* body = masterRigidBody();
    if (!body) return;
    // The whole history takes the current pose, so a move made while the platform was disabled is
    // not measured as speed.
    FillPositionBuffers(body->position(), true);
    FillRotationBuffers(body->rotation(), true);
    _moveToPosition = body->position();
    _moveToRotation = body->rotation();
}

void CorePlatform::step() {
    engine::Body* body = masterRigidBody();
    if (!body) return;
    _lastRotation = body->rotation();
    // Recorded before the early return below, so the measured carry also works for platforms whose
    // body is driven from elsewhere.
    FillPositionBuffers(body->position(), false);
    FillRotationBuffers(body->rotation(), false);
    if (disableRigidBodyUpdate) return;
    if (rotationChanged)
        rotationChanged = false;
    else
        body->setAngularVelocity(body->angularVelocity() * preserveAngularVelocity);
    // A position requested since the last step keeps its velocity for this one. Otherwise the
    // velocity is scaled: a factor of 0 stops the platform, and 1 lets it coast.
    if (positionChanged)
        positionChanged = false;
    else
        body->setVelocity(body->velocity() * preserveVelocity);
}

void CorePlatform::disable() {
    // A deactivation ends the waiting routine: restore the drawing mode now, or it would stay off.
    restoreInterpolation();
}

void CorePlatform::destroy() {
    characters.clear();
}

// Riders.

glm::vec2 CorePlatform::MoveCharacter(ZBOCharacterController* character, float& controllerAngle) {
    controllerAngle = 0;
    engine::Body* body = masterRigidBody();
    if (!character || !body || !object().activeInHierarchy() || !affectCharacters) return glm::vec2(0);
    glm::vec2 p = body->position(), v = body->velocity();
    float w = body->angularVelocity();
    glm::vec2 c = character->transform().position2D();
    // In this mode the travel is measured from the recorded positions rather than read from the
    // body's velocity, and controllerAngle stays 0.
    if (simulate) {
        glm::vec2 d = c - p;
        float angle = std::atan2(d.y, d.x) + w * engine::mathf::deg2rad;
        glm::vec2 q = p + glm::length(d) * glm::vec2(std::cos(angle), std::sin(angle));
        return (p - _positionBuffer[1]) / dt + (q - c);
    }
    glm::vec2 a = p + dt * v;
    glm::vec2 e = turned(c - a, w);
    controllerAngle = w;
    // Without rotation e equals c - a, so the bracket is zero and the rider gets just the
    // platform's velocity.
    return v + (a + e - c);
}

void CorePlatform::CharacterEnter(ZBOCharacterController* character) {
    // References to destroyed characters are dropped first, so the list does not fill up with
    // them.
    std::erase_if(characters, [](auto& c) { return !c; });
    // A character already listed is neither added nor announced twice, so listeners get one enter
    // event per stay.
    if (std::any_of(characters.begin(), characters.end(), [&](auto& c) { return c.get() == character; }))
        return;
    characters.emplace_back(character);
    onCharacterEnter.raise(character);
}

void CorePlatform::CharacterExit(ZBOCharacterController* character) {
    std::erase_if(characters, [](auto& c) { return !c; });
    auto it =
        std::find_if(characters.begin(), characters.end(), [&](auto& c) { return c.get() == character; });
    if (it == characters.end()) return;
    // Raised while the character is still listed, so a listener sees him among the riders.
    onCharacterExit.raise(character);
    // The listener may have changed the list.
    std::erase_if(characters, [&](auto& c) { return c.get() == character; });
}

// Sends the platform to the character's object as a message and leaves the rider list alone; that
// changes in CharacterEnter().
void CorePlatform::OnPlatformTouched(ZBOCharacterController* controller) {
    controller->object().sendMessage(
        "EnterPlatform", engine::Value(static_cast<engine::Referable*>(static_cast<Component*>(this))));
}

// Teleport.

void CorePlatform::Teleport(glm::vec2 target, bool children) {
    engine::Body* body = masterRigidBody();
    if (!body) return;
    // A second jump before the first restore keeps the mode remembered first, not the "off" it set.
    if (!interpolationRestorePending_) rememberedInterpolation_ = body->interpolation();
    body->setInterpolation(engine::Interpolation::None);
    if (children) {
        // Taken before the body moves, as it would be zero afterwards. Each rider shifts by the
        // same offset and keeps his place on the platform.
        glm::vec2 offset = target - body->position();
        // A copy is walked because teleporting a rider may make him leave the platform and change
        // the list.
        auto riders = characters;
        for (auto& rider : riders) {
            if (!rider) continue;
            rider->Teleport(rider->transform().position2D() + offset);
            // The view jumps with him rather than sweeping across the gap; a scene without a camera has none.
            if (CameraController::instance()) CameraController::ForceUpdate();
        }
    }
    body->moveTo(target);
    body->setPosition(target);
    // The jump is no motion: the measured carry must not throw the riders by it again.
    FillPositionBuffers(target, true);
    // A routine left from an earlier teleport would turn interpolation on again too soon after
    // this one, so the wait starts afresh.
    restoreRoutine_.stop();
    interpolationRestorePending_ = true;
    restoreRoutine_ = run(restoreInterpolationLater());
}

engine::Routine CorePlatform::restoreInterpolationLater() {
    for (int i = 0; i < interpolationRestoreFrames; ++i)
        co_await engine::endOfFrame();
    restoreInterpolation();
}

void CorePlatform::restoreInterpolation() {
    // Reached from both the routine and disable(); the flag lets only the first of them act, so a
    // mode set later is not overwritten.
    if (!interpolationRestorePending_) return;
    interpolationRestorePending_ = false;
    if (engine::Body* body = masterRigidBody()) body->setInterpolation(rememberedInterpolation_);
}

} // namespace zubo
