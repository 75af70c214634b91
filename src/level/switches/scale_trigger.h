#pragma once
// Tweens an object's scale between two sizes on call; a change of direction mid-way goes back from where it
// got to. The curve is not clamped, so a curve past 0..1 overshoots.

#include "engine/base/curve.h"
#include "engine/scene/component.h"

#include <glm/vec2.hpp>

#include <array>
#include <memory>
#include <utility>

namespace zubo {

class TinyTween;

class ScaleTrigger : public engine::Component {
public:
    enum class ScaleState { NONE = 0, GROW = 1, SHRINK = 2 };

    engine::Ref<engine::Object> target;
    bool scaleOnAwake = true;
    bool playOnAwake = false;
    glm::vec2 minScale{1, 1};
    glm::vec2 maxScale{2, 2};
    engine::Curve easing = engine::Curve::easeInOut();
    float duration = 1; ///< seconds
    ScaleState _state = ScaleState::NONE;
    std::shared_ptr<TinyTween> tween;
    bool firstVisibleOnAwake = false;

    ScaleState state() const { return _state; }
    void setState(ScaleState value);
    void Grow() { setState(ScaleState::GROW); }
    void Shrink() { setState(ScaleState::SHRINK); }

    void wake() override;
    void destroy() override;

private:
    void setScale(glm::vec2 scale);
    void scaleUpdate();
};

inline std::array<std::pair<const char*, ScaleTrigger::ScaleState>, 3> enumNames(ScaleTrigger::ScaleState) {
    using S = ScaleTrigger::ScaleState;
    return {{{"NONE", S::NONE}, {"GROW", S::GROW}, {"SHRINK", S::SHRINK}}};
}

} // namespace zubo
