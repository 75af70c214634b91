/*
 * Moves the hero: gathers input from its sources, tracks the platforms he rides and advances his
 * body in fixed steps. Sources write raw values through MoveHorizontal(), Jump() and Fall();
 * lateFrame() turns them into the input velocity that the following steps use. step() clears the
 * contacts, runs the Resolve methods in a set order and lets moveBody() add up input, jump,
 * forces, gravity and platform carry. Position, rotation and velocity are kept in fields here and
 * pushed to the physics body, so code that places or stops the hero must update both.
 */
#include "hero/controller/zbo_character_controller.h"

#include "core/scene/scene_manager.h"
#include "engine/base/log.h"
#include "engine/base/mathf.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "hero/animation/zbo_animation_controller.h"
#include "hero/controller/vector2d.h"
#include "hero/input/zbo_input.h"
#include "hero/input/zbo_touch_input.h"
#include "hero/input/zbo_touch_with_gamepad_input.h"
#include "hero/rendering/zbo_renderer.h"

#include <algorithm>

namespace zubo {

using engine::mathf::deg2rad;
using engine::mathf::rad2deg;

void CharacterRect::describe(engine::StructFields<CharacterRect>& f) {
    f("x", &CharacterRect::x)("y", &CharacterRect::y)("width", &CharacterRect::width)("height",
                                                                                      &CharacterRect::height);
}

namespace {
/// A device that reports itself as a gamepad but is not one a player holds.
constexpr const char* ignoredJoystickName = "uinput-fpc";
} // namespace

engine::Physics& ZBOCharacterController::physics() const {
    return world().module<engine::Physics>();
}

// Looks the body up whenever the reference is empty, so the accessors also work before setUpBody()
// has run.
engine::Body* ZBOCharacterController::rigidBody2D() {
    if (!_rigidBody2D) _rigidBody2D = component<engine::Body>();
    return &*_rigidBody2D;
}

glm::vec2 ZBOCharacterController::position() {
    return rigidBody2D()->position();
}

// Asks the body to move there, as the step does, and keeps the velocity; Teleport() places it at
// once and stops it.
void ZBOCharacterController::setPosition(glm::vec2 p) {
    rigidBody2D()->moveTo(p);
}

// One source that may move is enough; with no sources the answer is false.
bool ZBOCharacterController::inputControled() const {
    for (auto& source : _zboInput)
        if (source && source->moveable) return true;
    return false;
}

// Counts and remembers each write, so that outside requests can be told from the internal
// applyInputControl(), which changes the sources without leaving a trace here.
void ZBOCharacterController::setInputControled(bool controlled) {
    ++_inputControlWrites;
    _lastInputControlWrite = controlled;
    applyInputControl(controlled);
}

void ZBOCharacterController::applyInputControl(bool controlled) {
    for (auto& source : _zboInput)
        if (source) source->moveable = controlled;
}

// gravityAngle is in radians and the result in degrees: pi/2 gives 0, pi gives 90.
float ZBOCharacterController::uprightRotation() const {
    return gravityAngle * rad2deg - 90;
}

// Raw input.

void ZBOCharacterController::MoveHorizontal(float h) {
    // Assigns rather than adds, so the last call before lateFrame() wins when several sources
    // report a move.
    inputChanged = true;
    rawInputVelocity.x = horizontalSpeed * h;
    _rawInputDirection.x = engine::mathf::sign(h);
}

void ZBOCharacterController::Jump() {
    // Ignored while _jumpedTime is not zero. Unlike the overload with a power, this one does not
    // check the ground or set _jumped.
    if (_jumpedTime != 0) return;
    inputChanged = true;
    rawInputVelocity.y = jumpPower;
    _rawInputDirection.y = 1;
}

void ZBOCharacterController::Jump(float power) {
    // Stored before the ground check, so a call in the air starts no jump but still changes the
    // power, which stays until ResetJump() puts it back to 1.
    internalJumpPower = power;
    if (!isGrounded()) return;
    inputChanged = true;
    _rawInputDirection.y = 1;
    rawInputVelocity.y = jumpPower;
    _jumped = true;
}

void ZBOCharacterController::Fall() {
    // A repeated call during a fall must not set fallProgress back to 0, or holding the input
    // would prolong the fall.
    if (isFallingThruPlatform) return;
    inputChanged = true;
    isFallingThruPlatform = true;
    fallProgress = 0;
}

void ZBOCharacterController::FrameReset() {
    // Only the first call in a frame clears the velocities; later ones return here, so a second
    // caller cannot wipe what a source has already written in this frame.
    if (lastResetedFrame == time().frameCount) return;
    lastResetedFrame = time().frameCount;
    _inputVelocity = {0, 0};
    rawInputVelocity = {0, 0};
}

// Placement and state.

void ZBOCharacterController::Teleport(glm::vec2 p) {
    engine::Body* body = rigidBody2D();
    // Keeps the place he left until the next step overwrites it with the body's new position.
    lastPosition = body->position();
    body->setPosition(p);
    // The transform is set along with the body, so code reading it before the next physics update
    // sees the new place. Its z is kept.
    transform().setPosition(glm::vec3(p, transform().position().z));
    // moveBody() adds rigidbodyVelocity to the position in every step, so without this he would go
    // on drifting from the new place.
    ResetVelocity();
}

void ZBOCharacterController::ResetVelocity() {
    lastRigidbodyVelocity = {0, 0};
    rigidbodyVelocity = {0, 0};
    rigidBody2D()->setVelocity({0, 0});
}

void ZBOCharacterController::DampenVelocity(float factor) {
    engine::Body* body = rigidBody2D();
    glm::vec2 v = body->velocity() * factor;
    body->setVelocity(v);
    lastRigidbodyVelocity = v;
    rigidbodyVelocity = v;
}

void ZBOCharacterController::ResetJump() {
    _jumped = false;
    delayedJump = false;
    // Also drops a sideways move that lateFrame() has not picked up yet, because both share this
    // flag.
    inputChanged = false;
    jumpProgress = 0;
    _inputVelocity.y = 0;
    rawInputVelocity.y = 0;
    _rawInputDirection.y = 0;
    internalJumpPower = 1;
}

void ZBOCharacterController::ResetRotation() {
    // The cached angle must change with the body's: moveBody() rotates the body to the cached
    // value and would otherwise turn him back.
    _rigidBody2DRotation = uprightRotation();
    rigidBody2D()->setRotation(_rigidBody2DRotation);
}

void ZBOCharacterController::DisableAllTriggers() {
    trigger->object().setActive(false);
    killZone->object().setActive(false);
}

void ZBOCharacterController::EnableAllTriggers() {
    trigger->object().setActive(true);
    killZone->object().setActive(true);
}

void ZBOCharacterController::RespawnTime() {
    _lastRespawnTime = float(time().realtimeSinceStartup);
}

void ZBOCharacterController::InitCharacter() {
    mainTransform = &transform();
    _rigidBody2D = component<engine::Body>();
    collider2D = component<engine::PolygonCollider>();
}

void ZBOCharacterController::SetZboRenderer(ZBORenderer* renderer) {
    zboRenderer = renderer;
    if (renderer) renderer->Init();
}

void ZBOCharacterController::replaceRigidbody(engine::Body* body) {
    // Only one body is remembered: a second replacement overwrites the backup with the first
    // replacement.
    _rigidBody2DBackup = _rigidBody2D;
    _rigidBody2D = body;
}

// Sorts a[left..right] in place, ascending, with both bounds included. The first element is the
// pivot: {3, 1, 2} becomes {2, 1, 3} after one pass, then 0..1 is sorted and 2..2 is already done.
void ZBOCharacterController::QuickSort(std::vector<float>& a, int left, int right) {
    if (left >= right) return;
    float pivot = engine::at(a, left);
    int i = left, j = right;
    while (i <= j) {
        while (a[size_t(i)] < pivot)
            ++i;
        while (a[size_t(j)] > pivot)
            --j;
        // Values equal to the pivot are swapped too, so both indexes move on and the loop ends
        // even when all values are the same.
        if (i <= j) std::swap(a[size_t(i++)], a[size_t(j--)]);
    }
    QuickSort(a, left, j);
    QuickSort(a, i, right);
}

// Input sources.

ZBOInput* ZBOCharacterController::AddInput(ZBOInput* input) {
    if (!input) return nullptr;
    // A source already in the list is returned as it is, without a second Activate().
    for (auto& source : _zboInput)
        if (source.get() == input) return input;
    // The link to the hero is set before Activate(), so the source has its owner by the time it
    // starts.
    input->characterController = this;
    _zboInput.emplace_back(input);
    input->Activate();
    return input;
}

ZBOInput* ZBOCharacterController::RemoveInput(ZBOInput* input) {
    // An emptied reference also yields null, so the test of `input` keeps a null argument from
    // matching one.
    auto it = std::find_if(_zboInput.begin(), _zboInput.end(),
                           [&](const engine::Ref<ZBOInput>& r) { return input && r.get() == input; });
    if (it == _zboInput.end()) return input;
    // Deactivated while still linked to the hero, then unlinked, unlisted and destroyed. The
    // pointer is returned even so, and callers should not go on using it as a live source.
    input->Deactivate();
    input->characterController = nullptr;
    _zboInput.erase(it);
    engine::destroy(input);
    return input;
}

void ZBOCharacterController::RemoveAllInputs() {
    // Works on a copy, so a Deactivate() that changes the list cannot upset the loop.
    auto sources = _zboInput;
    for (auto& source : sources)
        if (ZBOInput* input = source.get()) {
            input->Deactivate();
            input->characterController = nullptr;
            engine::destroy(input);
        }
    _zboInput.clear();
}

int ZBOCharacterController::CountJoysticks() {
    const auto& pads = engine::input().joysticks();
    int count = int(pads.size());
    for (const auto& pad : pads)
        if (pad.name == ignoredJoystickName) {
            // At most one such device is taken off: two pads of which one has this name count as
            // 1.
            --count;
            break;
        }
    return count;
}

void ZBOCharacterController::UpdateJoysticks() {
    int count = CountJoysticks();
    // Sources are rebuilt only when the number changes, so swapping one pad for another between
    // two checks keeps the current source.
    if (count == joystickCount) return;
    joystickCount = count;
    // The new source must not hand control back in a cutscene, a death or a bark: it takes over the
    // silenced state of the one it replaces.
    bool replacing = std::any_of(_zboInput.begin(), _zboInput.end(), [](auto& r) { return bool(r); });
    // Must be read before UpdatePlayerInput(), which destroys the sources it asks.
    bool controlled = inputControled();
    UpdatePlayerInput();
    // Bypasses setInputControled() so that a device change does not count as a control write. If
    // there was no source before, the new one keeps its own starting state.
    if (replacing) applyInputControl(controlled);
}

void ZBOCharacterController::UpdatePlayerInput() {
    // Removes every source, including those added from outside through AddInput().
    RemoveAllInputs();
    if (CountJoysticks() <= 0)
        AddInput(&object().add<ZBOTouchInput>());
    else
        AddInput(&object().add<ZBOTouchWithGamepadInput>());
}

// Platform contact.

void ZBOCharacterController::pruneDeadPlatforms() {
    // Platforms can be destroyed while he rides them. The methods below call this first because
    // they dereference each entry without a check.
    std::erase_if(_occupiedPlatforms,
                  [](const std::shared_ptr<OccupiedPlatform>& e) { return !e || !e->platform; });
}

void ZBOCharacterController::EnterPlatform(IRideablePlatform* platform) {
    pruneDeadPlatforms();
    for (auto& entry : _occupiedPlatforms)
        if (entry->platform.get() == platform) {
            // Further touches of a known platform only mark it as occupied, so CharacterEnter()
            // runs once per ride and not in every step.
            entry->occupied = true;
            return;
        }
    auto entry = std::make_shared<OccupiedPlatform>(platform);
    entry->occupied = true;
    // Listed before the callback: if CharacterEnter() leads back here, the platform is found and
    // not added twice.
    _occupiedPlatforms.push_back(entry);
    platform->CharacterEnter(this);
}

void ZBOCharacterController::ExitPlatform(IRideablePlatform* platform) {
    pruneDeadPlatforms();
    auto it = std::find_if(_occupiedPlatforms.begin(), _occupiedPlatforms.end(),
                           [&](auto& e) { return e->platform.get() == platform; });
    if (it == _occupiedPlatforms.end()) return;
    // The copy keeps the entry alive past the erase. Erasing before the callback means a nested
    // ExitPlatform() for the same platform finds nothing and returns.
    auto entry = *it;
    _occupiedPlatforms.erase(it);
    entry->platform->CharacterExit(this);
}

// Lifecycle.

void ZBOCharacterController::wake() {
    SceneManager::AddPlayer(this);
    setUpBody();
    UpdatePlayerInput();
}

void ZBOCharacterController::setUpBody() {
    glm::vec3 p = transform().position();
    // The hero's plane is z = 0, whatever depth the level gave him.
    transform().setPosition({p.x, p.y, 0});
    _beingDestroyed = false;
    _occupiedPlatforms.clear();
    _rigidBody2D = component<engine::Body>();
    collider2D = component<engine::PolygonCollider>();
    UpdateCollider();
    mainTransform = &transform();
    // Passing the renderer back to its own setter is what runs its Init().
    SetZboRenderer(zboRenderer.get());
    groundRayLength = defaultGroundRayLength;
    _transformUp = glm::vec2(transform().up());
    lastPosition = rigidBody2D()->position();
    _lastRespawnTime = float(time().realtimeSinceStartup);
}

void ZBOCharacterController::enable() {
    // Whatever motion or jump was under way when he was disabled is dropped, and devices plugged
    // in or out meanwhile are noticed here.
    UpdateGravity();
    ResetVelocity();
    ResetJump();
    UpdateJoysticks();
}

void ZBOCharacterController::destroy() {
    _beingDestroyed = true;
    // The list is emptied before the callbacks, so an ExitPlatform() made from CharacterExit()
    // finds no entry and the platform is not told twice.
    auto entries = _occupiedPlatforms;
    _occupiedPlatforms.clear();
    for (auto& entry : entries)
        if (entry && entry->platform) entry->platform->CharacterExit(this);
    SceneManager::RemovePlayer(this);
}

void ZBOCharacterController::lateFrame() {
    UpdateJoysticks();
    // In a frame without a fixed step this method leaves the raw input and inputChanged as they
    // are, so pending input is still there to convert after a later step.
    if (lastFixedUpdateFrame != time().frameCount) return;
    _inputVelocity = {0, 0};
    if (inputChanged) {
        _inputVelocity.y = rawInputVelocity.y;
        inputDirection.y = _rawInputDirection.y;
        // With gravity pointing up the screen is upside down for him: left and right swap.
        float mirror = gravityNormal.y < 0 ? -1.0f : 1.0f;
        // With a horizontalSpeed of 5 and h = 1 this gives 5, or -5 when gravityNormal.y is
        // negative.
        _inputVelocity.x = mirror * rawInputVelocity.x;
        inputDirection.x = mirror * _rawInputDirection.x;
        inputChanged = false;
    }
    // A move lasts only as long as a source keeps sending it. inputDirection is not cleared and
    // still shows the last direction given.
    rawInputVelocity = {0, 0};
}

void ZBOCharacterController::step() {
    lastFixedUpdateFrame = time().frameCount;
    const float dt = engine::Time::fixedStep;

    // Must come before reset(), which clears `below`.
    collisionState.wasGroundedLastFrame = collisionState.below;
    collisionState.reset(physics().gravity());
    lastRigidbodyVelocity = rigidbodyVelocity;
    // A push shifts the start of the step directly and does not enter the velocity, so it leaves
    // no momentum behind.
    lastPosition = rigidBody2D()->position() + pushVector;
    _transformUp = glm::vec2(mainTransform->up());
    _transformRight = glm::vec2(mainTransform->right());

    // The ray origins come first, for the current pose, then the contacts, and the velocity after
    // rotation, slopes and jump; moveBody() integrates what these calls leave in the fields. Keep
    // the order when adding a stage.
    InitRaycastOrigins();
    ResolveGround();
    ResolveSides();
    ResolveRotation();
    ResolveSlopes();
    ResolveJump();
    ResolveVelocity();
    ResolveOneWayPlatforms();

    // With simulate off, contacts and input are still resolved, but the velocity and carry are not
    // applied to the body.
    if (simulate) moveBody(dt);

    // Forces and pushes act for one step; a lasting one has to be added again before each step.
    addedForce = {0, 0};
    pushVector = {0, 0};
    lastInputDirection = inputDirection;
    lastInputVelocity = _inputVelocity;
}

void ZBOCharacterController::moveBody(float dt) {
    // The jump follows his upright axis: at an upright rotation of 90 degrees, (0, j) becomes (-j,
    // 0). The sideways input below is added along the world's x axis.
    glm::vec2 jump = rotated({0, jumpVelocity}, uprightRotation());
    glm::vec2 acceleration =
        glm::vec2(_inputVelocity.x, 0) + jump + addedForce + physics().gravity() * gravityScale;

    glm::vec2 carry{0};
    float angularCarry = 0;
    // A copy, because MoveCharacter() may make him enter or leave a platform during the loop; the
    // check inside covers a platform destroyed by an earlier one.
    auto entries = _occupiedPlatforms;
    for (auto& entry : entries) {
        if (!entry || !entry->platform) continue;
        float angular = 0;
        carry += entry->platform->MoveCharacter(this, angular);
        angularCarry += angular;
    }

    float s = dt * timeScale;
    // rigidbodyVelocity is added to the position unscaled below, so it is a distance per step that
    // builds up over steps. The carry is in units per second: 2 at a step of 0.02 s and timeScale
    // 1 moves him 0.04. It goes into the position, not the velocity, so it ends with the ride.
    rigidbodyVelocity += acceleration * s;
    lastPosition += carry * s;
    _rigidBody2DRotation += angularCarry * s;

    engine::Body* body = rigidBody2D();
    body->moveTo(lastPosition + rigidbodyVelocity);
    body->rotateTo(_rigidBody2DRotation);
}

ENGINE_TYPE(ZBOCharacterController, engine::Component) {
    type.stepOrder(engine::StepOrder::Hero);
    type.field("trigger", &ZBOCharacterController::trigger);
    type.field("killZone", &ZBOCharacterController::killZone);
    type.field("zboRenderer", &ZBOCharacterController::zboRenderer);
    type.field("zboAnimationController", &ZBOCharacterController::zboAnimationController);
    type.field("simulate", &ZBOCharacterController::simulate);
    type.field("horizontalSpeed", &ZBOCharacterController::horizontalSpeed);
    type.field("horizontalAccelerationGrounded", &ZBOCharacterController::horizontalAccelerationGrounded);
    type.field("horizontalAccelerationUngrounded", &ZBOCharacterController::horizontalAccelerationUngrounded);
    type.field("ungroundedJumpDelayTolerance", &ZBOCharacterController::ungroundedJumpDelayTolerance);
    type.field("groundedJumpDelayTolerance", &ZBOCharacterController::groundedJumpDelayTolerance);
    type.field("jumpPower", &ZBOCharacterController::jumpPower);
    type.field("internalJumpPower", &ZBOCharacterController::internalJumpPower);
    type.field("jumpDuration", &ZBOCharacterController::jumpDuration);
    type.field("jumpCurve", &ZBOCharacterController::jumpCurve);
    type.field("slopeWalkLimit", &ZBOCharacterController::slopeWalkLimit);
    type.field("slopeSlideLimit", &ZBOCharacterController::slopeSlideLimit);
    type.field("slopeSlideCurve", &ZBOCharacterController::slopeSlideCurve);
    type.field("airResistance", &ZBOCharacterController::airResistance);
    type.field("rotationSpeed", &ZBOCharacterController::rotationSpeed);
    type.field("platformMask", &ZBOCharacterController::platformMask);
    type.field("triggerMask", &ZBOCharacterController::triggerMask);
    type.field("oneWayPlatformMask", &ZBOCharacterController::oneWayPlatformMask);
    type.field("colliderRect", &ZBOCharacterController::colliderRect);
    // Registered as a property so that a loaded value passes through setSkinWidth() and not
    // straight into a field.
    type.property("skinWidth", &ZBOCharacterController::skinWidth, &ZBOCharacterController::setSkinWidth);
    type.field("timeScale", &ZBOCharacterController::timeScale);
    type.field("minUngroundedTime", &ZBOCharacterController::minUngroundedTime);
    type.field("fallDuration", &ZBOCharacterController::fallDuration);
    type.field("defaultGravityScaleGrounded", &ZBOCharacterController::defaultGravityScaleGrounded);
    type.field("defaultGravityScaleUngrounded", &ZBOCharacterController::defaultGravityScaleUngrounded);
    type.field("onGrounded", &ZBOCharacterController::onGrounded);
    type.field("onJumped", &ZBOCharacterController::onJumped);
    type.property("inputControled", &ZBOCharacterController::inputControled,
                  &ZBOCharacterController::setInputControled);

    using C = ZBOCharacterController;
    type.operation("MoveHorizontal", &C::MoveHorizontal);
    // Both overloads share one operation name; the casts pick which function each registration
    // means.
    type.operation("Jump", static_cast<void (C::*)()>(&C::Jump));
    type.operation("Jump", static_cast<void (C::*)(float)>(&C::Jump));
    type.operation("JumpPressed", &C::JumpPressed);
    type.operation("JumpReleased", &C::JumpReleased);
    type.operation("Fall", &C::Fall);
    type.operation("FrameReset", &C::FrameReset);
    type.operation("AddForce", &C::AddForce);
    type.operation("Push", &C::Push);
    type.operation("Teleport", &C::Teleport);
    type.operation("ResetVelocity", &C::ResetVelocity);
    type.operation("DampenVelocity", &C::DampenVelocity);
    type.operation("ResetJump", &C::ResetJump);
    type.operation("ResetRotation", &C::ResetRotation);
    type.operation("DisableAllTriggers", &C::DisableAllTriggers);
    type.operation("EnableAllTriggers", &C::EnableAllTriggers);
    type.operation("RespawnTime", &C::RespawnTime);
    type.operation("EnablePlayerInput", &C::EnablePlayerInput);
    type.operation("InitCharacter", &C::InitCharacter);
    type.operation("SetZboRenderer", &C::SetZboRenderer);
    type.operation("replaceRigidbody", &C::replaceRigidbody);
    type.operation("AddInput", &C::AddInput);
    type.operation("RemoveInput", &C::RemoveInput);
    type.operation("RemoveAllInputs", &C::RemoveAllInputs);
    type.operation("UpdateJoysticks", &C::UpdateJoysticks);
    type.operation("UpdatePlayerInput", &C::UpdatePlayerInput);
    // Platforms send this name as a message to the hero, so renaming the method must leave the
    // string as it is.
    type.operation("EnterPlatform", &C::EnterPlatform);
    type.operation("ExitPlatform", &C::ExitPlatform);
    type.operation("UpdateGravity", &C::UpdateGravity);
    type.operation("UpdateCollider", &C::UpdateCollider);
    type.operation("isGrounded", &C::isGrounded);
    type.operation("jumped", &C::jumped);
}

} // namespace zubo
