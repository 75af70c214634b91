#pragma once
// Places the iris under the overlay camera and measures that camera's view, so the hole can sit over a
// world object on screen.

#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

#include <glm/vec2.hpp>

namespace zubo {

class CircleMask;

class CircleMaskController : public engine::Component {
public:
    engine::Ref<engine::Camera> camera;
    /// The hole is centred on it; none centres it on the view.
    engine::Ref<engine::Object> target;
    engine::Ref<CircleMask> mask;
    glm::vec2 _center{0};
    engine::Rect _worldRect;

    glm::vec2 center() const { return _center; }
    const engine::Rect& worldRect() const { return _worldRect; }
    float radius() const;
    void setRadius(float r);

    /// Parents the object under the camera, just inside its near plane, on the overlay layer.
    void Init();
    void UpdateRect();
    void UpdateMesh();
};

/// Measures a camera's view in world units: (0, 0, width, height).
engine::Rect measureView(const engine::Camera& camera);
/// Makes `object` a child of the camera at that depth past its near plane, on the overlay layer.
void placeUnderCamera(engine::Object& object, engine::Camera& camera, float depthPastNear);

} // namespace zubo
