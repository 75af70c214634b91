/*
 * Polls two axis actions once a frame and answers with at most one step on one axis; a fresh press
 * sets a deadline that later calls push forward while the same side stays held.
 */
#include "engine/input/navigator.h"

#include "engine/input/input.h"

namespace engine {
namespace {

constexpr const char* horizontal = "Select Horizontal";
constexpr const char* vertical = "Select Vertical";

glm::ivec2 pressedThisFrame(const Input& in) {
    if (in.down(horizontal)) return {1, 0};
    if (in.negativeDown(horizontal)) return {-1, 0};
    if (in.down(vertical)) return {0, 1};
    if (in.negativeDown(vertical)) return {0, -1};
    return {0, 0};
}

bool stillHeld(const Input& in, glm::ivec2 move) {
    if (move.x > 0) return in.held(horizontal);
    if (move.x < 0) return in.negativeHeld(horizontal);
    if (move.y > 0) return in.held(vertical);
    if (move.y < 0) return in.negativeHeld(vertical);
    return false;
}

} // namespace

glm::ivec2 Navigator::update(const Input& in, float now) {
    if (!in.hasAction(horizontal) && !in.hasAction(vertical)) return {0, 0};
    glm::ivec2 pressed = pressedThisFrame(in);
    if (pressed != glm::ivec2(0)) {
        repeating_ = pressed;
        nextRepeat_ = now + firstRepeatSeconds;
        return pressed;
    }
    if (!stillHeld(in, repeating_)) {
        repeating_ = {0, 0};
        return {0, 0};
    }
    if (now < nextRepeat_) return {0, 0};
    // Adding to the old deadline keeps the rate steady: after a press at 0, a frame at 0.43
    // repeats and sets the next deadline to 0.5, not 0.53.
    nextRepeat_ += repeatSeconds;
    if (nextRepeat_ < now) nextRepeat_ = now + repeatSeconds; // after a stall, no burst of moves
    return repeating_;
}

} // namespace engine
