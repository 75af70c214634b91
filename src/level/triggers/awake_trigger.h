#pragma once
// Reports its own waking and starting, so a scene can run bindings when it comes to life.

#include "engine/scene/component.h"

namespace zubo {

class AwakeTrigger : public engine::Component {
public:
    using OnCompleteEvent = engine::Event<>;

    OnCompleteEvent m_onAwake;
    OnCompleteEvent m_onStart;

    OnCompleteEvent& onAwake() { return m_onAwake; }
    OnCompleteEvent& onStart() { return m_onStart; }

    void wake() override { m_onAwake.raise(); }
    void start() override { m_onStart.raise(); }
};

} // namespace zubo
