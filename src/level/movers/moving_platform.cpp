#include "level/movers/moving_platform.h"

#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "level/platforms/core_platform.h"

#include <algorithm>

namespace zubo {

namespace {
constexpr float dt = engine::Time::fixedStep;
}

std::array<std::pair<const char*, MovingPlatform::MovingType>, 3> enumNames(MovingPlatform::MovingType) {
    return {{{"XY", MovingPlatform::MovingType::XY},
             {"X", MovingPlatform::MovingType::X},
             {"Y", MovingPlatform::MovingType::Y}}};
}

ENGINE_TYPE(MovingPlatform, MovingAbstract) {
    type.field("targetPlatform", &MovingPlatform::targetPlatform);
    type.field("teleportChildren", &MovingPlatform::teleportChildren);
    type.field("flipX", &MovingPlatform::flipX);
    type.field("flipXOrientation", &MovingPlatform::flipXOrientation);
    type.field("graphicsTransform", &MovingPlatform::graphicsTransform);
    type.field("useAcceleration", &MovingPlatform::useAcceleration);
    type.field("acceleration", &MovingPlatform::acceleration);
    type.field("currentAcceleration", &MovingPlatform::currentAcceleration);
    type.field("movingType", &MovingPlatform::movingType);
}

engine::Body& MovingPlatform::body() {
    engine::Body* b = targetPlatform->masterRigidBody();
    if (!b) throw engine::MissingReference("a moving platform whose platform has no body");
    return *b;
}

void MovingPlatform::wake() {
    MovingAbstract::wake();
    lastInterpolation = body().interpolation();
    SetProgress(startPercentOffset);
    // Measured from where it starts, or a first step back from an offset would count as a wrap.
    prevperct = progress();
    if (delay > 0)
        startHold();
    else
        wait = false;
}

void MovingPlatform::enable() {
    if (restartOnEnable) MovementRestart();
    // A deactivation during the start delay ended the hold; without a new one it would wait for good.
    if (wait && !hold_.running()) startHold();
}

void MovingPlatform::startHold() {
    wait = true;
    hold_ = run(hold(delay));
}

engine::Routine MovingPlatform::hold(float seconds) {
    co_await engine::seconds(seconds);
    wait = false;
}

void MovingPlatform::SetProgress(float progress) {
    iterator().SetOffsetPercent(progress);
    targetPlatform->setPosition(glm::vec2(pathPosition()));
    m_onProgressUpdate.raise(progress);
}

void MovingPlatform::step() {
    if (!_movementActivated || wait) return;
    currentAcceleration = std::min(1.0f, currentAcceleration + acceleration * dt);
    float distance = useAcceleration ? currentAcceleration * speed * dt : speed * dt;
    iterator().Iterate(distance);
    float p = progress();
    // The return to the start ends in the step that reaches or passes it.
    bool backAtStart = moveToStart && (p == 0 || p > prevperct);
    if (backAtStart) {
        iterator().SetOffsetPercent(0);
        p = 0;
    }
    // A ping-pong path turning round makes no progress in that step, yet goes on.
    bool turning = wrapMode() == BaseSpline::SplineWrapMode::PingPong && distance != 0;
    if (p == prevperct && !backAtStart && !turning) {
        MovementFinished();
        return;
    }
    if (!backAtStart && wrapped(distance, p)) {
        lastInterpolation = body().interpolation();
        body().setInterpolation(engine::Interpolation::None);
        MovementRepeated();
    } else {
        body().setInterpolation(lastInterpolation);
        movePlatform();
    }
    if (backAtStart) endMoveToStart();
    if (graphicsTransform) {
        engine::Transform& art = graphicsTransform->transform();
        if (flipX) flip(art, graphicsLastPosition.x, flipXOrientation);
        graphicsLastPosition = art.position();
    }
    prevperct = p;
    m_onProgressUpdate.raise(prevperct);
}

void MovingPlatform::movePlatform() {
    glm::vec3 at = pathPosition();
    switch (movingType) {
    case MovingType::XY:
        targetPlatform->setPosition(glm::vec2(at));
        break;
    case MovingType::X:
        targetPlatform->setPositionX(at.x);
        break;
    case MovingType::Y:
        targetPlatform->setPositionY(at.y);
        break;
    }
}

void MovingPlatform::endMoveToStart() {
    _movementActivated = false;
    moveToStart = false;
    speed = defaultSpeed;
}

void MovingPlatform::MovementRepeated() {
    targetPlatform->Teleport(glm::vec2(pathPosition()), teleportChildren);
    m_onMovementRepeated.raise();
}

void MovingPlatform::MovementFinished() {
    targetPlatform->setVelocity(glm::vec2(0));
    _movementActivated = false;
    m_onMovementFinished.raise();
}

void MovingPlatform::MovementRestart() {
    iterator().SetOffsetPercent(0);
    // A restart is no wrap: the next step measures from the start again.
    prevperct = 0;
    targetPlatform->Teleport(glm::vec2(pathPosition()), teleportChildren);
    _movementActivated = true;
    currentAcceleration = 0;
}

void MovingPlatform::MoveToStart(float time) {
    // No time to get there in: an endless run on a repeating path, so nothing happens.
    if (time <= 0 || progress() <= 0) return;
    moveToStart = true;
    speed = -iterator().GetOffset() / time;
    _movementActivated = true;
}

void MovingPlatform::DeactivateMovement() {
    targetPlatform->Teleport(targetPlatform->position(), teleportChildren);
    body().setVelocity(glm::vec2(0));
    MovingAbstract::DeactivateMovement();
}

} // namespace zubo
