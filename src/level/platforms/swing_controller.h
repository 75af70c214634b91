#pragma once
// Pulls a platform toward a dragging finger by adding to its velocity, with a gain and a bound per axis;
// without a finger its riders' walking pushes it. The platform keeps that velocity only as far as its
// `preserveVelocity` lets it.

#include "engine/input/pointer_events.h"
#include "engine/scene/component.h"

#include <glm/vec2.hpp>

#include <limits>

namespace zubo {

class OneWayPlatform;

class SwingController : public engine::Component, public engine::PointerListener {
public:
    static constexpr int noPointer = std::numeric_limits<int>::min();

    engine::Ref<OneWayPlatform> platform;
    float walkForce = 1;
    glm::vec2 force{0};   ///< pull gain per axis
    float clampForce = 1; ///< bound of the pull per axis
    bool moveable = true;
    glm::vec2 worldPosition{0}, screenPosition{0};
    glm::vec2 direction{0}, normalized{0};
    float distance = 0;
    int pointerId = noPointer;

    unsigned pointerEvents() const override { return BeginDrag | Drag | EndDrag; }
    void beginDrag(const engine::PointerPtr& p) override;
    void drag(const engine::PointerPtr& p) override;
    void endDrag(const engine::PointerPtr& p) override;

    void enable() override { pointerId = noPointer; }
    void disable() override { pointerId = noPointer; }
    void step() override;
    void frame() override;
};

} // namespace zubo
