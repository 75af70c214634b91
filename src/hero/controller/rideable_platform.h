#pragma once
// What the hero asks of a platform he stands on. A platform component implements this and answers the
// hero's "OnPlatformTouched" message by sending "EnterPlatform" with itself back to the hero; from then on
// the hero calls these until he leaves it.

#include <glm/vec2.hpp>

namespace zubo {

class ZBOCharacterController;

class IRideablePlatform {
public:
    virtual ~IRideablePlatform() = default;
    virtual void CharacterEnter(ZBOCharacterController* character) = 0;
    virtual void CharacterExit(ZBOCharacterController* character) = 0;
    /// The carry this platform gives the rider in this step, in world units per second; writes its turn in
    /// degrees per second into `angularCarry`.
    virtual glm::vec2 MoveCharacter(ZBOCharacterController* character, float& angularCarry) = 0;
};

} // namespace zubo
