// The measuring and deciding steps of the hero's fixed step: ground, sides, rotation, slopes, jump,
// velocity and one-way platforms, with the shape and gravity set-up.

#include "engine/base/mathf.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "hero/controller/vector2d.h"
#include "hero/controller/zbo_character_controller.h"

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include <cfloat>
#include <cmath>

namespace zubo {

namespace mathf = engine::mathf;
using mathf::deg2rad;
using mathf::rad2deg;

namespace {
/// Corners of the body box are cut by this much, so he slides over seams instead of catching on them.
constexpr float cornerCut = 0.05f;
/// Below this squared length gravity counts as none.
constexpr float noGravitySq = 1e-10f;
/// After this long in the air, without a push or jump, ground this many contact distances away catches him.
constexpr float rescueAirTime = 1;
// With the default skin width a contact distance is 0.02 + 0.05 = 0.07, so this reach is 0.56,
// beyond the 0.5 ray length: in a rescue any ground ray that hits counts.
constexpr float rescueReach = 8;
/// A hit normal this close to "up" (dot product) steers the body even when it is out of reach.
constexpr float distantNormalDot = 0.25f;
/// Only ground within this angle of "up" steers the body while he is airborne.
constexpr float steeringNormalDegrees = 45;
/// A jump on the ground for longer than this is over.
constexpr float landedJumpTime = 0.2f;
constexpr float oneWayProbeRadius = 1;
} // namespace

// Turns gravity into a unit "up" and its angle in radians, which slopes and rotation are measured
// against. Gravity (0, -10) gives (0, 1) and about 1.571; near-zero gravity falls back to the same
// values, since a zero vector has no direction to normalize.
void ZBOCharacterController::UpdateGravity() {
    glm::vec2 g = physics().gravity();
    gravityNormal = glm::dot(g, g) < noGravitySq ? glm::vec2(0, 1) : -glm::normalize(g);
    gravityAngle = std::atan2(gravityNormal.y, gravityNormal.x);
}

// Builds an octagon from the rectangle. The default one spans -0.25 to 0.25 by 0 to 0.5, so its
// top edge runs from -0.2 to 0.2. Width and height must stay above 0.1, twice the corner cut, or
// the cut corners cross.
void ZBOCharacterController::UpdateCollider() {
    float L = colliderRect.center().x - colliderRect.width / 2,
          R = colliderRect.center().x + colliderRect.width / 2;
    float B = colliderRect.center().y - colliderRect.height / 2,
          T = colliderRect.center().y + colliderRect.height / 2;
    collider2D->setPath(0, {{L + cornerCut, T},
                            {R - cornerCut, T},
                            {R, T - cornerCut},
                            {R, B + cornerCut},
                            {R - cornerCut, B},
                            {L + cornerCut, B},
                            {L, B + cornerCut},
                            {L, T - cornerCut}});
}

// Insets the corners by the skin width, so rays start inside the body and still meet a surface he
// is pressed against. The ground, side, rotation and one-way steps read these corners, so this
// must run before them.
void ZBOCharacterController::InitRaycastOrigins() {
    glm::vec2 c = colliderRect.center();
    float L = c.x - colliderRect.width / 2 + _skinWidth, R = c.x + colliderRect.width / 2 - _skinWidth;
    float B = c.y - colliderRect.height / 2 + _skinWidth, T = c.y + colliderRect.height / 2 - _skinWidth;
    // The corners follow the body even while the drawn transform lags behind it.
    glm::mat4 m = mainTransform->localToWorld();
    glm::vec2 p = rigidBody2D()->position();
    // Only the translation column is replaced; rotation and scale still come from the transform.
    m[3] = glm::vec4(p.x, p.y, m[3].z, m[3].w);
    auto corner = [&](float x, float y) { return glm::vec2(m * glm::vec4(x, y, 0, 1)); };
    _raycastOrigins.topRight = corner(R, T);
    _raycastOrigins.topLeft = corner(L, T);
    _raycastOrigins.bottomRight = corner(R, B);
    _raycastOrigins.bottomLeft = corner(L, B);
}

glm::vec2 ZBOCharacterController::contactOriginOnBottom(float fraction) const {
    return _raycastOrigins.bottomLeft + (_raycastOrigins.bottomRight - _raycastOrigins.bottomLeft) * fraction;
}

// Sets `below` but never clears it, so it relies on the flag being false beforehand. The timers
// and base gravity scale set at the end feed the slope and jump steps.
void ZBOCharacterController::ResolveGround() {
    groundNormalTotal = 0;
    groundNormal = {0, 0};
    distantGroundNormalTotal = 0;

    pruneDeadPlatforms();
    for (auto& entry : _occupiedPlatforms)
        entry->occupied = false;

    const float c = contactDistance();
    // This is still the value from the previous step's ResolveJump. Skipping the rays while it is
    // nonzero keeps the floor just left, still within reach, from grounding him again; every
    // platform he occupied is then exited below.
    if (jumpVelocity == 0) {
        glm::vec2 fromStart = lastPosition - rigidBody2D()->position();
        // A rescue needs a body that has moved less than 0.00001 units from `lastPosition`, so an
        // ordinary long fall does not trigger it.
        bool rescue = glm::dot(fromStart, fromStart) < 1e-10f && !_jumped &&
                      collisionState.ungroundedTime > rescueAirTime;
        bool near[groundRays + 1] = {};
        for (int k = 0; k <= groundRays; ++k) {
            glm::vec2 origin = contactOriginOnBottom(float(k) / groundRays);
            engine::RaycastHit hit =
                physics().raycast(origin, -_transformUp, groundRayDistanceMax, platformMask);
            _groundRaycastHits[size_t(k)] = hit;
            if (!hit) continue;
            if (hit.distance <= c || (rescue && hit.distance <= rescueReach * c)) {
                collisionState.below = true;
                hit.collider->object().sendMessage("OnPlatformTouched",
                                                   engine::Value(static_cast<engine::Referable*>(this)));
                groundNormal += hit.normal;
                groundNormalTotal += 1;
            }
            // A dot product of 0.25 is about 75 degrees, so walls and ceilings do not tilt him.
            // Out-of-reach hits count too, which lets him turn toward a slope before touching it.
            if (glm::dot(hit.normal, gravityNormal) > distantNormalDot) {
                distantGroundNormal += hit.normal;
                distantGroundNormalTotal += 1;
            }
            near[k] = hit.distance < 2 * c;
        }
        collisionState.standindOnLeftSide = near[0] || near[1];
        collisionState.standingOnCenter = near[1] || near[2] || near[3];
        collisionState.standindOnRightSide = near[3] || near[4];
    }

    // Platforms no ray touched in this step are left.
    auto entries = _occupiedPlatforms;
    // Walks a copy, because entries are erased from the member list inside the loop. Dead
    // platforms are skipped here and removed by the prune that follows.
    for (auto& entry : entries) {
        if (!entry->platform) continue;
        if (entry->occupied) continue;
        std::erase(_occupiedPlatforms, entry);
        entry->platform->CharacterExit(this);
    }
    pruneDeadPlatforms();

    // The mean over touching rays smooths edges: (0, 1) and (0.6, 0.8) give (0.3, 0.9), which is
    // then normalized. With no contact he is treated as on level ground.
    groundNormal = groundNormalTotal > 0 ? groundNormal / groundNormalTotal : gravityNormal;
    collisionState.groundNormal = mathf::normalized(groundNormal);
    if (distantGroundNormalTotal > 0) {
        distantGroundNormal = distantGroundNormal / distantGroundNormalTotal;
        collisionState.distantGroundNormal = distantGroundNormal;
    } else {
        collisionState.distantGroundNormal = gravityNormal;
    }

    const float s = engine::Time::fixedStep * timeScale;
    if (isGrounded()) {
        collisionState.ungroundedTime = 0;
        collisionState.groundedTime += s;
        collisionState.wasGroundedTime = collisionState.groundedTime;
        gravityScale = defaultGravityScaleGrounded;
    } else {
        collisionState.groundedTime = 0;
        collisionState.ungroundedTime += s;
        // Not reset on landing, so the length of the last flight can still be read afterwards.
        collisionState.wasUngroundedTime = collisionState.ungroundedTime;
        gravityScale = defaultGravityScaleUngrounded;
    }
    collisionState.becameGroundedThisFrame = collisionState.below && !collisionState.wasGroundedLastFrame;
}

// One-way platforms are taken out of the mask so that they never count as walls or ceilings; a
// ceiling hit would end the jump in ResolveJump.
void ZBOCharacterController::ResolveSides() {
    engine::LayerMask walls{platformMask.bits & ~oneWayPlatformMask.bits};
    const float c = contactDistance();
    const auto& o = _raycastOrigins;
    collisionState.left = ResolveSide(sideRays, -_transformRight, c, o.topLeft, o.bottomLeft, walls);
    collisionState.right = ResolveSide(sideRays, _transformRight, c, o.topRight, o.bottomRight, walls);
    collisionState.above = ResolveSide(sideRays, _transformUp, c, o.topLeft, o.topRight, walls);
}

bool ZBOCharacterController::ResolveSide(float rayCount, glm::vec2 direction, float length, glm::vec2 start,
                                         glm::vec2 end, engine::LayerMask mask) {
    // n gaps make n + 1 rays: 2 gives fractions 0, 0.5 and 1. The lower bound of 1 also keeps the
    // division below from being by zero.
    int n = mathf::clamp(mathf::roundToInt(rayCount), 1, 10);
    for (int i = 0; i <= n; ++i) {
        glm::vec2 origin = start + (end - start) * (float(i) / float(n));
        if (physics().raycast(origin, direction, length, mask)) return true;
    }
    return false;
}

// Only works out the wanted rotation and stores it in `_rigidBody2DRotation`; the body is not
// turned here. Subtracting 90 converts the direction of "up" to a body angle, so a normal of (0,
// 1) means 0 degrees.
void ZBOCharacterController::ResolveRotation() {
    const float r = engine::Time::fixedStep * rotationSpeed * timeScale;
    const float current = rigidBody2D()->rotation();
    if (isGrounded()) {
        float target = directionDegrees(collisionState.distantGroundNormal) - 90;
        _rigidBody2DRotation = mathf::lerpAngle(current, target, 4 * r);
        return;
    }

    groundRayLength = mathf::lerp(groundRayLength, defaultGroundRayLength, r);
    size_t hits = physics().raycastAll(contactOriginOnBottom(0.5f), -gravityNormal, groundRayLength,
                                       _orentationRaycastHits, platformMask);
    glm::vec2 sum{0};
    int count = 0;
    float nearest = FLT_MAX;
    for (size_t i = 0; i < hits; ++i) {
        const engine::RaycastHit& hit = _orentationRaycastHits[i];
        if (mathf::angle(hit.normal, gravityNormal) < steeringNormalDegrees) {
            sum += hit.normal;
            ++count;
        }
        nearest = std::min(nearest, hit.distance);
    }
    slopeGravityNormal = count > 0 ? sum / float(count) : gravityNormal;
    // The closer the ground, the more its slope decides. At distance 0.4, t is 0.2, so a 30 degree
    // slope under downward gravity gives a target of 24 degrees. With no hit t is 0.5, but both
    // ends are then upright.
    float t = mathf::clamp01(nearest) * 0.5f;
    float target = mathf::lerpAngle(directionDegrees(slopeGravityNormal) - 90, uprightRotation(), t);
    _rigidBody2DRotation = mathf::lerpAngle(current, target, count == 1 ? 4 * r : r);
}

void ZBOCharacterController::ResolveSlopes() {
    if (!isGrounded()) return;
    const float W = slopeWalkLimit * deg2rad;
    const glm::vec2 n = collisionState.groundNormal;
    // Level ground gives 0 and the walk limit gives friction 1; at the default 45 degree limit, a
    // 22.5 degree slope gives 0.5.
    collisionState.slopeAngle = std::fabs(std::atan2(n.y, n.x) - gravityAngle);
    collisionState.slopeFriction = mathf::inverseLerp(0, W, collisionState.slopeAngle);

    glm::vec2 v = rotated(_inputVelocity, uprightRotation());
    float walkCut = mathf::clamp01(slopeSlideCurve.evaluate(collisionState.slopeFriction));
    // Sliding starts at `slopeSlideLimit` of the walk limit. With the defaults and a linear curve
    // it is 0 up to 22.5 degrees, 0.5 at 33.75 and 1 at 45, so gentle slopes get no gravity at
    // all.
    float slide = mathf::clamp01(
        slopeSlideCurve.evaluate(mathf::inverseLerp(slopeSlideLimit * W, W, collisionState.slopeAngle)));
    gravityScale = gravityScale * slide * defaultGravityScaleGrounded;

    float along = glm::dot(v, _transformRight);
    // Negative while he climbs: if his right points up the slope and he walks right, `along` is
    // positive and this is its negation. Only climbing is therefore slowed.
    float uphill = glm::dot(_transformRight, gravityNormal) < 0 ? along : -along;
    if (uphill < 0) _inputVelocity.x = (1 - walkCut) * _inputVelocity.x;
}

// Runs after ResolveGround, whose timers and landing flag it reads, and after ResolveSlopes, so
// that its zero gravity scale during a jump is the one that stands.
void ZBOCharacterController::ResolveJump() {
    const bool grounded = isGrounded();
    const float s = engine::Time::fixedStep * timeScale;
    const float now = time().fixedTime;

    auto clearJump = [this] {
        _jumpedTime = 0;
        jumpProgress = 0;
        jumpVelocity = 0;
        _jumped = false;
    };

    if (grounded && _jumpedTime > landedJumpTime) clearJump();
    if ((_jumpedTime >= minUngroundedTime && collisionState.becameGroundedThisFrame) || collisionState.above)
        _jumped = false;

    if (grounded) {
        // A press made in the air is remembered and fires if he lands within the tolerance.
        // Clearing the flag on any grounded step means one press is used at most once.
        if (delayedJump && now - timeJumpPressed <= ungroundedJumpDelayTolerance) _jumped = true;
        delayedJump = false;
    } else if (_inputVelocity.y > 0) {
        timeJumpPressed = now;
        delayedJump = true;
        // A press shortly after leaving an edge still jumps, by default up to 0.2 after the last
        // ground contact.
        if (collisionState.ungroundedTime <= groundedJumpDelayTolerance) _jumped = true;
    }

    if (_jumped) {
        if (jumpProgress == 0) {
            // The jump starts from whatever sideways speed he has, but none along his own up.
            float bodyRotation = rigidBody2D()->rotation();
            glm::vec2 local = rotated(rigidbodyVelocity, -bodyRotation);
            rigidbodyVelocity = rotated({local.x, 0}, bodyRotation);
            onJumped.raise();
            groundedTriggered = false;
        }
        if (jumpProgress >= 1) {
            clearJump();
            internalJumpPower = 1;
            return;
        }
        _jumpedTime += s;
        // The curve is read before progress advances, so the first step uses its value at 0. With
        // a step of 0.02 and a duration of 0.3, progress then becomes about 0.067.
        jumpVelocity = jumpCurve.evaluate(jumpProgress) * jumpPower * internalJumpPower;
        jumpProgress = mathf::clamp01(_jumpedTime / jumpDuration);
        // The curve alone shapes the rise while the jump lasts.
        gravityScale = 0;
        return;
    }

    // The resets below leave `_jumped` set, so a press on the ground starts its jump in the next
    // step, from progress 0.
    if ((grounded || collisionState.wasGroundedLastFrame) && _inputVelocity.y > 0) _jumped = true;
    _jumpedTime = 0;
    jumpProgress = 0;
    jumpVelocity = 0;
    internalJumpPower = 1;
    if (!groundedTriggered) {
        onGrounded.raise();
        groundedTriggered = true;
    }
}

// Works in the body's own axes, so x is speed along the surface he stands on. A change of input
// direction drops that speed at once instead of letting him drift the old way.
void ZBOCharacterController::ResolveVelocity() {
    const float bodyRotation = rigidBody2D()->rotation();
    glm::vec2 b = rotated(rigidbodyVelocity, -bodyRotation);
    const bool sameDirection = lastInputDirection.x == inputDirection.x;
    float x = sameDirection ? b.x : 0;
    float y = b.y;
    if (isGrounded()) {
        x *= horizontalAccelerationGrounded;
        if (sameDirection) {
            // Letting go stops him on any slope for that step; staying without input holds him
            // only up to the walk limit, so steeper ground can carry him down.
            bool released = _inputVelocity.x == 0 && lastInputVelocity.x != 0;
            bool restingOnWalkableSlope =
                _inputVelocity.x == 0 && collisionState.slopeAngle <= slopeWalkLimit * deg2rad;
            if (released || restingOnWalkableSlope) x = y = 0;
        }
    } else {
        x *= horizontalAccelerationUngrounded;
    }
    // Damping compounds per step: at 0.9 a speed of 1 becomes 0.9, then 0.81.
    rigidbodyVelocity = rotated({x, y}, bodyRotation) * airResistance;
}

// First ignores up to four one-way colliders near him, then restores those a ray finds beneath his
// feet. That order lets him rise through a platform and land on it.
void ZBOCharacterController::ResolveOneWayPlatforms() {
    const glm::vec2 centre = (_raycastOrigins.topLeft + _raycastOrigins.bottomRight) * 0.5f;
    std::vector<engine::Collider*> around =
        physics().overlapCircleAll(centre, oneWayProbeRadius, oneWayPlatformMask);
    _overlapCircle.fill(nullptr);
    for (size_t i = 0; i < around.size() && i < _overlapCircle.size(); ++i) {
        _overlapCircle[i] = around[i];
        physics().ignoreCollision(*collider2D, *around[i], true);
    }

    if (isFallingThruPlatform) {
        gravityScale = defaultGravityScaleUngrounded;
        // Returning before the rays keeps the platforms ignored during a drop. With a step of 0.02
        // and the default 0.05, three calls add time, the fourth ends the drop and the fifth
        // restores collisions.
        if (fallProgress < fallDuration) {
            fallProgress += engine::Time::fixedStep * timeScale;
        } else {
            fallProgress = 0;
            isFallingThruPlatform = false;
        }
        return;
    }

    for (int k = 0; k <= groundRays; ++k) {
        engine::RaycastHit hit = physics().raycast(contactOriginOnBottom(float(k) / groundRays),
                                                   -_transformUp, _skinWidth + 1, oneWayPlatformMask);
        if (hit) physics().ignoreCollision(*collider2D, *hit.collider, false);
    }
}

} // namespace zubo
