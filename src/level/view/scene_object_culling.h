#pragma once
// Keeps a list of scene objects active only while its area overlaps the game camera's view. It sets them
// once when it starts and afterwards only when the view comes or goes, so targets switched by others keep
// their state until then. Its own object must not be among them.

#include "engine/scene/component.h"
#include "hero/camera/view_bounds.h"

#include <vector>

namespace zubo {

class SceneObjectCulling : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> targets;
    /// Relative to the object's position.
    ViewBounds bounds = ViewBounds::fromCenter({0, 0, 0}, {2, 2, 2});
    bool inFrustum = false;
    bool lastInFrustum = false;

    void CheckFrustum(bool force);
    void SetActiveTargets(bool value);

    void start() override { CheckFrustum(true); }
    void frame() override { CheckFrustum(false); }
};

} // namespace zubo
