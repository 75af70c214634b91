#pragma once
// Follows the hero, leading a little in the direction he walks, and keeps the camera on or near a
// designer's spline: on an axis that does not follow the hero, the camera is pulled toward the point of the
// spline nearest to him.

#include "hero/camera/abstract_camera_behaviour.h"

#include <glm/vec3.hpp>

namespace zubo {

class BezierSplineComponent;

class CameraTrajectoryFollow : public AbstractCameraBehaviour {
public:
    /// None: free follow.
    engine::Ref<BezierSplineComponent> trajectory;
    float smoothDampTime = 0.2f;     ///< seconds
    float smoothZoomDampTime = 0.2f; ///< seconds
    /// x: the lead distance in the walking direction; y and z are not used.
    glm::vec3 cameraOffset{0};
    /// Rate (per second) of the lead's easing and of the pull toward the spline.
    float offsetSpeed = 1;
    float zoom = 1;
    bool useMaxZoomMultiplier = false;
    float maxZoomMultiplier = 1;
    bool useMobileSettings = false;
    float mobileZoom = 1;
    bool useMobileTrajectory = false;
    engine::Ref<BezierSplineComponent> mobileTrajectory;
    bool moveAlongX = true;
    bool moveAlongY = true;
    glm::vec3 _smoothDampVelocity{0};
    float _smoothZoomDampVelocity = 0;
    /// The current lead; only x ever changes.
    glm::vec3 _cameraOffset{0};
    glm::vec3 trajectoryDestination{0};
    int64_t forceUpdateFrame = 0;

    void ForceUpdate() override;
    void start() override;
    void lateFrame() override;

private:
    float zoomFactor() const { return useMobileSettings ? mobileZoom : zoom; }
    float targetSize() const;
    /// The spline in use, null for none.
    BezierSplineComponent* spline() const;
    void easeLead(float dt);
};

} // namespace zubo
