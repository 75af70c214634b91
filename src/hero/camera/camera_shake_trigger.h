#pragma once
// Shakes the game camera for a moment by writing a random offset into the active behaviour each frame. The
// offset is zero in frames where game time stands still (so a paused camera does not wander off) and when
// the shake is cut short.

#include "engine/scene/component.h"

namespace zubo {

class CameraShakeTrigger : public engine::Component {
public:
    float duration = 0.5f;   ///< seconds of game time
    float intensity = 0.03f; ///< world units at most

    void ShakeCamera();

    void disable() override;

private:
    engine::Routine shake();
    static void setOffset(float x, float y);
    int running_ = 0;
};

} // namespace zubo
