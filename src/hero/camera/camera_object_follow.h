#pragma once
// Follows a transform (often the hero) and zooms by a factor of the camera's default size (2 shows half as
// much). Position and zoom glide by critically damped smoothing; it can announce once when the zoom settles.

#include "hero/camera/abstract_camera_behaviour.h"

#include <glm/vec3.hpp>

namespace zubo {

class CameraObjectFollow : public AbstractCameraBehaviour {
public:
    engine::Ref<engine::Object> target;
    bool targetIsPlayer = false;
    float smoothDampTime = 0.2f;     ///< seconds
    float smoothZoomDampTime = 0.2f; ///< seconds
    float zoom = 1;
    bool useMaxZoomMultiplier = false;
    float maxZoomMultiplier = 1;
    bool useMobileSettings = false;
    float mobileZoom = 1;
    bool useMobileTarget = false;
    bool mobileTargetIsPlayer = false;
    engine::Ref<engine::Object> mobileTarget;
    /// Armed: raise `onZoomFinished` once when the zoom reaches its target.
    bool onZoomFinishedTriggerUsed = false;
    /// Sizes are compared after scaling by this and rounding: 10 compares tenths.
    float zoomFinishedTriggerDecimalPrecision = 10;
    glm::vec3 _smoothDampVelocity{0};
    float _smoothZoomDampVelocity = 0;
    engine::Event<> m_onZoomFinished;
    int64_t forceUpdateFrame = 0;

    engine::Event<>& onZoomFinished() { return m_onZoomFinished; }
    void setOnZoomFinished(const engine::Event<>& e) { m_onZoomFinished = e; }

    /// Sets the mobile target when that is in use, else the target.
    void SetTarget(engine::Object* transform);
    void Activate() override;
    void ForceUpdate() override;

    void start() override;
    void frame() override;
    void lateFrame() override;

private:
    engine::Object* getTarget() const;
    engine::Object* getMobileTarget() const;
    engine::Object* followed() const;
    float zoomFactor() const { return useMobileSettings ? mobileZoom : zoom; }
    float targetSize() const;
};

} // namespace zubo
