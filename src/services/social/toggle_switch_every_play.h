#pragma once
// The switch for recording play videos. No recording service is offered, so its handlers do nothing.

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Toggle;
class Animator;
} // namespace engine

namespace zubo {

class ToggleSwitchEveryPlay : public engine::Component {
public:
    engine::Ref<engine::Toggle> toggle;
    engine::Ref<engine::Animator> animator;

    void enable() override {}
    void disable() override {}
    void OnToggleValueChanged(bool) {}
    void ToggleEnabled(bool) {}
};

} // namespace zubo
