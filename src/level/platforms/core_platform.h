#pragma once
// Base of everything the hero stands on and is carried by. It drives one body (the master body): other code
// never writes its pose but calls the setters here, which turn the wish into the velocity that reaches it
// in one fixed step. Each step it keeps a short history of the body's pose, stops a body nobody drove, and
// answers the hero's per-step contact with the carry he must add to his own motion.

#include "engine/physics/body.h"
#include "engine/scene/component.h"
#include "hero/controller/rideable_platform.h"
#include "hero/controller/teleportable.h"

#include <array>
#include <vector>

namespace engine {
class Collider;
}

namespace zubo {

class ZBOCharacterController;

class CorePlatform : public engine::Component, public IRideablePlatform, public ITeleportable {
public:
    using CharacterCallback = engine::Event<ZBOCharacterController*>;

    static constexpr int _positionBufferLength = 3;
    static constexpr int _rotationBufferLength = 3;

    bool affectCharacters = true;
    /// Carry from the body's measured motion; otherwise from its velocity.
    bool simulate = false;
    /// Factor on the body's velocity after a step in which no position setter ran (0 stops it).
    float preserveVelocity = 0;
    float preserveAngularVelocity = 0;
    /// Only record the history: no damping, and the changed flags stay set.
    bool disableRigidBodyUpdate = false;
    CharacterCallback onCharacterEnter; ///< after a rider was added
    CharacterCallback onCharacterExit;  ///< before a rider is removed
    bool positionChanged = false;
    bool rotationChanged = false;
    std::array<glm::vec2, _positionBufferLength> _positionBuffer{}; ///< newest first
    std::array<float, _rotationBufferLength> _rotationBuffer{};     ///< degrees, newest first
    glm::vec2 _moveToPosition{0};
    float _moveToRotation = 0;
    float _lastRotation = 0;
    engine::Ref<engine::Collider> mainCollider2D;
    std::vector<engine::Ref<ZBOCharacterController>> characters;
    engine::Ref<engine::Body> _masterRigidBody;

    bool occupied() const { return !characters.empty(); }
    engine::Body* masterRigidBody() const { return _masterRigidBody.get(); }
    /// The body itself; an absent one throws, which the layer logs with the platform's path.
    engine::Body& masterBody() const { return *_masterRigidBody; }
    void setMasterRigidBody(engine::Body* body) { _masterRigidBody = body; }
    glm::vec2 moveToPosition() const { return _moveToPosition; }
    float moveToRotation() const { return _moveToRotation; }
    float lastRotation() const { return _lastRotation; }
    glm::vec2 lastPosition() const { return _positionBuffer[_positionBufferLength - 1]; }

    virtual glm::vec2 position() const;
    virtual void setPosition(glm::vec2 p);
    virtual float positionX() const;
    virtual void setPositionX(float x);
    virtual float positionY() const;
    virtual void setPositionY(float y);
    /// Degrees: unbounded on a body, 0..360 on a bare object.
    virtual float rotation() const;
    virtual void setRotation(float degrees);
    virtual glm::vec2 velocity() const;
    virtual void setVelocity(glm::vec2 v);

    glm::vec2 MoveCharacter(ZBOCharacterController* character, float& controllerAngle) override;
    void CharacterEnter(ZBOCharacterController* character) override;
    void CharacterExit(ZBOCharacterController* character) override;
    /// The hero's ground ray touched this object: answer him with this platform.
    void OnPlatformTouched(ZBOCharacterController* controller);

    /// Moves the body there at once, riders along.
    void Teleport(glm::vec2 position) override { Teleport(position, true); }
    virtual void Teleport(glm::vec2 position, bool children);

    void wake() override;
    void enable() override;
    void step() override;
    void disable() override;
    void destroy() override;

    virtual void FillPositionBuffers(glm::vec2 position, bool all);
    virtual void FillRotationBuffers(float rotation, bool all);

private:
    void resetFromBody();
    void restoreInterpolation();
    engine::Routine restoreInterpolationLater();

    engine::Interpolation rememberedInterpolation_ = engine::Interpolation::None;
    bool interpolationRestorePending_ = false;
    engine::RoutineHandle restoreRoutine_;
};

} // namespace zubo
