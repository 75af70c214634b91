#pragma once
// What the hero touched in one fixed step, and how long he has been on or off the ground.

#include <glm/vec2.hpp>

#include <string>

namespace zubo {

struct ZBOCharacterState {
    bool left = false, right = false, above = false, below = false;
    bool becameGroundedThisFrame = false;
    bool wasGroundedLastFrame = false;
    float ungroundedTime = 0;
    /// Length of the last air time; kept while grounded (the landing puff reads it).
    float wasUngroundedTime = 0;
    float groundedTime = 0;
    float wasGroundedTime = 0;
    glm::vec2 groundNormal{0, 1};
    glm::vec2 distantGroundNormal{0, 1};
    float slopeAngle = 0;    ///< radians
    float slopeFriction = 0; ///< slope angle as a fraction of the walk limit
    bool standindOnLeftSide = false, standindOnRightSide = false, standingOnCenter = false;

    bool hasCollision() const { return below || right || left || above; }
    /// Clears the contacts of a step; `groundNormal` points along `gravityDirection` until ground is seen.
    void reset(glm::vec2 gravityDirection);
    std::string ToString() const;
};

} // namespace zubo
