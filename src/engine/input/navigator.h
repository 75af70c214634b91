#pragma once
// Turns the navigation actions into selection moves: one at each press of "Select Horizontal" or "Select
// Vertical" (either side), then, while that side stays held, a repeat after a pause and at a steady rate,
// as a held key repeats.

#include <glm/vec2.hpp>

namespace engine {

class Input;

class Navigator {
public:
    static constexpr float firstRepeatSeconds = 0.4f;
    static constexpr float repeatSeconds = 0.1f;

    /// The move to make this frame ((1, 0) right, (0, 1) up...), or (0, 0). `now` is unscaled time, so
    /// menus move while the game is paused.
    glm::ivec2 update(const Input& input, float now);

private:
    glm::ivec2 repeating_{0};
    float nextRepeat_ = 0;
};

} // namespace engine
