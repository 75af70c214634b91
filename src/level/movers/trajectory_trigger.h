#pragma once
// Reports how far a followed body has come along a path: late in each frame the progress of the path's
// point nearest to it, raised whenever it changes.

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"

namespace zubo {

class BezierSplineComponent;

class TrajectoryTrigger : public engine::Component {
public:
    engine::Ref<BezierSplineComponent> trajectory;
    float progress = 0; ///< the last progress found
    engine::Ref<engine::Collider> _target;
    engine::Ref<engine::Camera> camera;
    engine::Event<float> m_onProgressChanged;

    engine::Event<float>& onProgressChanged() { return m_onProgressChanged; }

    void AddTarget(engine::Collider* collider) { _target = collider; }
    void RemoveTarget() { _target = nullptr; }

    void lateFrame() override;
};

} // namespace zubo
