#pragma once
// The world's clocks. Seconds throughout. The fixed step is 0.02 s and runs zero or more times a frame; none
// runs at time scale 0. Frame time may be 0 (paused); unscaled frame time never is.

#include <cstdint>

namespace engine {

struct Time {
    static constexpr float fixedStep = 0.02f;
    /// At most this much real time is caught up in one frame, so a stall does not become a storm of steps.
    static constexpr float maxCatchUp = 0.1f;

    float timeScale = 1;
    float time = 0;              ///< game time: scaled, advanced per frame (and per step inside a step)
    float deltaTime = 0;         ///< scaled; fixedStep inside a step
    float unscaledTime = 0;      ///< real time since the world started, advanced per frame
    float unscaledDeltaTime = 0; ///< never 0
    float smoothDeltaTime = 0;
    float fixedTime = 0;             ///< game time at the last step
    double realtimeSinceStartup = 0; ///< read from the host's clock, also inside a frame
    int64_t frameCount = 0;          ///< the same in a frame's steps and its late phase
    bool inStep = false;
    /// Fraction of a step that the frame time lies past the last step: bodies are drawn interpolated by it.
    float stepAlpha = 1;
};

} // namespace engine
