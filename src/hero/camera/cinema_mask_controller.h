#pragma once
// Places the letterbox under the overlay camera, behind the iris, and measures the camera's view.

#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

namespace zubo {

class CinemaMask;

class CinemaMaskController : public engine::Component {
public:
    engine::Ref<engine::Camera> camera;
    engine::Ref<CinemaMask> mask;
    engine::Rect _worldRect;

    const engine::Rect& worldRect() const { return _worldRect; }
    float progress() const;
    void setProgress(float p);

    void Init();
    void UpdateRect();
    void UpdateMesh();
};

} // namespace zubo
