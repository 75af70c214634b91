/*
 * Clears one step's contacts and prints the state as text for logs.
 */
#include "hero/controller/character_state.h"

#include "engine/base/mathf.h"

#include <fmt/format.h>

namespace zubo {

// Leaves wasGroundedLastFrame, the four timers and distantGroundNormal alone, since they span
// steps. It does clear `below`, so a caller that needs the previous value must copy it first.
void ZBOCharacterState::reset(glm::vec2 gravityDirection) {
    left = right = above = below = false;
    becameGroundedThisFrame = false;
    standindOnLeftSide = standindOnRightSide = standingOnCenter = false;
    slopeAngle = 0;
    slopeFriction = 0;
    // Only the direction counts: gravity (0, -20) gives (0, -1).
    groundNormal = engine::mathf::normalized(gravityDirection);
}

std::string ZBOCharacterState::ToString() const {
    return fmt::format(
        "[ZBOCharacterState] right: {}, left: {}, above: {}, below: {},\ngroundNormal: ({}, {}), "
        "slopeAngle: {}, slopeFriction: {}, wasGroundedLastFrame: {}, "
        "becameGroundedThisFrame: {}\nstandLeft: {}, standCenter: {}, standRight: {}",
        right, left, above, below, groundNormal.x, groundNormal.y, slopeAngle, slopeFriction,
        wasGroundedLastFrame, becameGroundedThisFrame, standindOnLeftSide, standingOnCenter,
        standindOnRightSide);
}

} // namespace zubo
