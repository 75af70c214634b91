#pragma once
// Zubo's character controller. The body is dynamic but feels no gravity or friction of the solver's: each
// fixed step the controller measures its surroundings with rays, decides whether he stands, walks, slides,
// jumps or falls, integrates its own velocity and asks the body to move there, so the solver only keeps him
// out of walls and floors. Gravity may point any way; its direction is read when the component is enabled.
//
// Units: `rigidbodyVelocity` is a displacement per step, not per second, and `airResistance` damps it once
// a step; `timeScale` scales accelerations and platform carries only. All tuning rests on that.
//
// Input sources write the raw input each frame; it is latched late in a frame that ran a step, so it acts in
// the next frame's steps.

#include "engine/base/curve.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask_codec.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "hero/controller/character_state.h"
#include "hero/controller/occupied_platform.h"
#include "hero/controller/teleportable.h"

#include <glm/vec2.hpp>

#include <array>
#include <memory>
#include <vector>

namespace zubo {

class ZBOInput;
class ZBORenderer;
class ZBOAnimationController;

/// A rectangle: x, y of its lower left corner, then its size.
struct CharacterRect {
    float x = -0.25f, y = 0, width = 0.5f, height = 0.5f;
    glm::vec2 center() const { return {x + width / 2, y + height / 2}; }
    static void describe(engine::StructFields<CharacterRect>& f);
};

class ZBOCharacterController : public engine::Component, public ITeleportable {
public:
    using ZBOCharacterState = zubo::ZBOCharacterState;

    struct CharacterRaycastOrigins {
        glm::vec2 topRight{0}, topLeft{0}, bottomRight{0}, bottomLeft{0};
    };

    static constexpr float PI = 3.1415927f;
    static constexpr float HALF_PI = 1.5707964f;
    static constexpr float QUART_PI = 0.7853982f;
    static constexpr float defaultGroundRayLength = 1;
    /// Five ground rays, at fractions 0, 0.25, 0.5, 0.75 and 1 of the bottom edge.
    static constexpr int groundRays = 4;
    /// Added to the skin width, gives the distance within which ground counts as ground.
    static constexpr float groundRayDistanceMin = 0.05f;
    static constexpr float groundRayDistanceMax = 0.5f;
    /// Three rays on each side.
    static constexpr float sideRays = 2;

    // Tuning.
    engine::Ref<engine::Collider> trigger;
    engine::Ref<engine::Collider> killZone;
    engine::Ref<ZBORenderer> zboRenderer;
    engine::Ref<ZBOAnimationController> zboAnimationController;
    bool simulate = true;
    float horizontalSpeed = 1;
    float horizontalAccelerationGrounded = 1;
    float horizontalAccelerationUngrounded = 1;
    float ungroundedJumpDelayTolerance = 0.2f;
    float groundedJumpDelayTolerance = 0.2f;
    float jumpPower = 1;
    float internalJumpPower = 1;
    float jumpDuration = 0.3f;
    engine::Curve jumpCurve = engine::Curve::linear();
    float slopeWalkLimit = 45; ///< degrees
    float slopeSlideLimit = 0.5f;
    engine::Curve slopeSlideCurve = engine::Curve::linear();
    float airResistance = 0.9f;
    float rotationSpeed = 5;
    engine::LayerMask platformMask;
    engine::LayerMask triggerMask;
    engine::LayerMask oneWayPlatformMask{0};
    CharacterRect colliderRect;
    float _skinWidth = 0.02f;
    float timeScale = 1;
    float minUngroundedTime = 0.15f;
    float fallDuration = 0.05f;
    float defaultGravityScaleGrounded = 0.1f;
    float defaultGravityScaleUngrounded = 0.025f;

    // Run-time state.
    float _lastRespawnTime = 0;
    std::vector<engine::Ref<ZBOInput>> _zboInput;
    ZBOCharacterState collisionState;
    std::vector<std::shared_ptr<OccupiedPlatform>> _occupiedPlatforms;
    engine::Transform* mainTransform = nullptr;
    engine::Ref<engine::Body> _rigidBody2D;
    engine::Ref<engine::Body> _rigidBody2DBackup;
    engine::Ref<engine::PolygonCollider> collider2D;
    glm::vec2 _inputVelocity{0};
    glm::vec2 lastInputVelocity{0};
    glm::vec2 _rawInputDirection{1, 0};
    glm::vec2 inputDirection{0};
    glm::vec2 lastInputDirection{0};
    glm::vec2 rigidbodyVelocity{0};
    glm::vec2 lastRigidbodyVelocity{0};
    glm::vec2 addedForce{0};
    glm::vec2 slopeGravityNormal{0, 1};
    glm::vec2 gravityNormal{0, 1};
    float gravityAngle = HALF_PI;
    bool _jumped = false;
    float _jumpedTime = 0;
    engine::Event<> onGrounded, onJumped;
    float jumpProgress = 0;
    float jumpVelocity = 0;
    float fallProgress = 0;
    bool isFallingThruPlatform = false;
    float groundRayLength = 1;
    CharacterRaycastOrigins _raycastOrigins;
    std::array<engine::RaycastHit, 4> _orentationRaycastHits;
    std::array<engine::Collider*, 4> _overlapCircle{};
    glm::vec2 pushVector{0};
    glm::vec2 lastPosition{0};
    float _rigidBody2DRotation = 0;
    glm::vec2 _transformUp{0, 1}, _transformRight{1, 0};
    float gravityScale = 1;
    int64_t lastResetedFrame = -1;
    int64_t lastFixedUpdateFrame = -1;
    glm::vec2 rawInputVelocity{0};
    bool inputChanged = false;
    int joystickCount = 0;
    bool _beingDestroyed = false;
    std::array<engine::RaycastHit, 5> _groundRaycastHits;
    glm::vec2 groundNormal{0};
    float groundNormalTotal = 0;
    glm::vec2 distantGroundNormal{0};
    float distantGroundNormalTotal = 0;
    bool groundedTriggered = false;
    bool delayedJump = false;
    float timeJumpPressed = 0;
    uint64_t _inputControlWrites = 0;
    bool _lastInputControlWrite = true;

    // Queries.
    virtual ZBOCharacterState CollisionState() { return collisionState; }
    virtual bool isGrounded() { return collisionState.below; }
    virtual bool jumped() { return _jumpedTime != 0 || _jumped; }
    glm::vec2 velocity() const { return lastRigidbodyVelocity; }
    virtual glm::vec2 velocityForAnimationController() { return lastRigidbodyVelocity; }
    glm::vec2 inputVelocity() const { return _inputVelocity; }
    glm::vec2 rawInputDirection() const { return _rawInputDirection; }
    float jumpedTime() const { return _jumpedTime; }
    float lastRespawnTime() const { return _lastRespawnTime; }
    const std::vector<engine::Ref<ZBOInput>>& zboInput() const { return _zboInput; }
    float skinWidth() const { return _skinWidth; }
    void setSkinWidth(float w) { _skinWidth = w; }
    bool beingDestroyed() const { return _beingDestroyed; }
    const std::array<engine::RaycastHit, 5>& groundRaycastHits() const { return _groundRaycastHits; }
    /// The body, fetched from the object when the field is empty.
    engine::Body* rigidBody2D();
    glm::vec2 position();
    /// Asks the body to move there in the next physics step.
    void setPosition(glm::vec2 p);
    bool inputControled() const;
    void setInputControled(bool controlled);
    /// How many times `inputControled` has been written, and the last value written: a state that silences
    /// the hero for a while sees whether someone else decided about his input meanwhile.
    uint64_t inputControlWrites() const { return _inputControlWrites; }
    bool lastInputControlWrite() const { return _lastInputControlWrite; }
    virtual glm::vec2 ClampedVelocity(glm::vec2 v) { return v; }

    // Raw input, latched late in the frame.
    void MoveHorizontal(float h);
    virtual void Jump();
    virtual void JumpPressed() {}
    virtual void JumpReleased() {}
    /// A jump of a given strength, for bouncing platforms; only while grounded.
    void Jump(float power);
    void Fall();
    void FrameReset();
    void AddForce(glm::vec2 force) { addedForce = force; }
    void Push(glm::vec2 offset) { pushVector = offset; }

    // Placement and state.
    void Teleport(glm::vec2 position) override;
    virtual void ResetVelocity();
    virtual void DampenVelocity(float factor);
    virtual void ResetJump();
    virtual void ResetRotation();
    virtual void DisableAllTriggers();
    virtual void EnableAllTriggers();
    void RespawnTime();
    void EnablePlayerInput(bool enabled) { setInputControled(enabled); }
    void InitCharacter();
    void SetZboRenderer(ZBORenderer* renderer);
    void replaceRigidbody(engine::Body* body);
    static void QuickSort(std::vector<float>& array, int left, int right);

    // Input sources.
    ZBOInput* AddInput(ZBOInput* input);
    ZBOInput* RemoveInput(ZBOInput* input);
    void RemoveAllInputs();
    void UpdateJoysticks();
    void UpdatePlayerInput();
    /// The first attached source of a kind, or null.
    template <class T> T* GetInput() const;
    /// Gamepads of player 0, less the first that is named "uinput-fpc".
    static int CountJoysticks();

    // Platform contact.
    void EnterPlatform(IRideablePlatform* platform);
    void ExitPlatform(IRideablePlatform* platform);

    // The steps of a fixed step, in the order they run.
    virtual void UpdateGravity();
    virtual void UpdateCollider();
    virtual void InitRaycastOrigins();
    virtual void ResolveGround();
    virtual void ResolveSides();
    bool ResolveSide(float rayCount, glm::vec2 direction, float length, glm::vec2 start, glm::vec2 end,
                     engine::LayerMask mask);
    virtual void ResolveRotation();
    virtual void ResolveSlopes();
    virtual void ResolveJump();
    virtual void ResolveVelocity();
    void ResolveOneWayPlatforms();

    void wake() override;
    void enable() override;
    void step() override;
    void lateFrame() override;
    void destroy() override;

protected:
    /// Flattens the hero onto z 0 and takes his body, collider, renderer and ray lengths afresh; shared by
    /// every controller's wake, the vehicle's included.
    void setUpBody();
    /// Writes `moveable` of every source without counting as a decision (a source replaced by a gamepad
    /// change keeps the state of the one before).
    void applyInputControl(bool controlled);
    /// Removes entries whose platform is gone.
    void pruneDeadPlatforms();
    /// The body rotation that stands upright against gravity, in degrees.
    float uprightRotation() const;
    glm::vec2 contactOriginOnBottom(float fraction) const;
    float contactDistance() const { return _skinWidth + groundRayDistanceMin; }
    engine::Physics& physics() const;
    void moveBody(float dt);
};

template <class T> T* ZBOCharacterController::GetInput() const {
    for (auto& source : _zboInput)
        if (auto* t = dynamic_cast<T*>(source.get())) return t;
    return nullptr;
}

} // namespace zubo
