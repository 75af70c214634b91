#pragma once
// Fades a group of meshes and pictures between two alpha levels with a tween, switching the group's root
// off when it is fully transparent and on as soon as it shows, and enabling a blocking collider only while
// shown. The root must be another object than this one: switching this one off would stop the fade.

#include "engine/base/curve.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/component.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace zubo {

class TinyTween;

struct VisibilityTriggerTarget {
    engine::Ref<engine::Object> root;
    std::vector<engine::Ref<engine::MeshFilter>> meshFilters; ///< vertex colours faded
    std::vector<engine::Ref<engine::SpriteRenderer>> spritesRenderers;
    /// Any other renderer whose colour carries the alpha (outlines, vector pictures).
    std::vector<engine::Ref<engine::Renderer>> svgRenderers;
    static void describe(engine::StructFields<VisibilityTriggerTarget>& f);
};

class VisibilityTrigger : public engine::Component {
public:
    enum class VisibilityState { NONE = 0, SHOW = 1, HIDE = 2 };

    /// What is faded; an empty target fades nothing.
    VisibilityTriggerTarget target;
    bool visibleOnAwake = true;
    float minAlpha = 0;
    float maxAlpha = 1;
    engine::Curve easing = engine::Curve::easeInOut();
    float duration = 1; ///< seconds of a full fade
    VisibilityState _state = VisibilityState::NONE;
    engine::Ref<engine::Collider> blockingCollider;
    std::shared_ptr<TinyTween> tween;
    bool firstVisibleOnAwake = false;

    VisibilityState state() const { return _state; }
    void setState(VisibilityState value);
    void Show();
    void Hide();
    void ForceShow();
    void ForceHide();

    void start() override;
    void destroy() override;

private:
    TinyTween& ensureTween();
    void fadeUpdate();
    void setAlpha(float alpha);
    void setRootActive(bool active);
    void setBlocking(bool blocking);
};

inline std::array<std::pair<const char*, VisibilityTrigger::VisibilityState>, 3>
enumNames(VisibilityTrigger::VisibilityState) {
    using S = VisibilityTrigger::VisibilityState;
    return {{{"NONE", S::NONE}, {"SHOW", S::SHOW}, {"HIDE", S::HIDE}}};
}

} // namespace zubo
