#pragma once
// What the dragged platforms share: one pointer (the primary button or a finger) holds the object, its
// point is followed in world units at the object's depth, and it pulls the platform toward itself with a
// gain per axis, a bound per axis and a small share of gravity, through the platform's position setter.

#include "engine/input/pointer_events.h"
#include "engine/scene/component.h"

#include <glm/vec2.hpp>

#include <limits>

namespace zubo {

class CorePlatform;

class PlatformDrag : public engine::Component, public engine::PointerListener {
public:
    /// The pointer id of nobody.
    static constexpr int noPointer = std::numeric_limits<int>::min();

    engine::Ref<CorePlatform> platform;
    glm::vec2 force{0};   ///< pull gain per axis, per unit of distance
    float clampForce = 1; ///< bound of the pull per axis
    bool moveable = true;
    bool dragRelative = false; ///< pull along the pointer's velocity instead of toward it
    float gravityScale = 1;    ///< weight of the world's gravity in the pull (times 0.05)
    glm::vec2 worldDragPosition{0};
    glm::vec2 worldDragLastPosition{0};
    glm::vec2 worldVelocity{0}; ///< world units per second
    glm::vec2 screenDragPosition{0};
    glm::vec2 platformPosition{0};
    glm::vec2 direction{0};
    glm::vec2 normalized{0};
    float distance = 0;
    int pointerId = noPointer;

    bool held() const { return pointerId != noPointer; }

    unsigned pointerEvents() const override { return BeginDrag | Drag | EndDrag; }
    void beginDrag(const engine::PointerPtr& p) override;
    void drag(const engine::PointerPtr& p) override;
    void endDrag(const engine::PointerPtr& p) override;

    void enable() override;
    void disable() override;

protected:
    virtual void dragBegan() = 0;
    virtual void dragEnded() = 0;
    /// Screen pixels added to the pointer before it is taken into the world.
    virtual glm::vec2 screenOffset() const { return glm::vec2(0); }
    /// The frame's bookkeeping while held: the pointer's world point and velocity.
    void followPointer();
    /// Moves the platform one pull of `dt` seconds toward the pointer.
    void pull(float dt);
    void release() { pointerId = noPointer; }

private:
    bool accepts(const engine::PointerPtr& p) const;
};

} // namespace zubo
