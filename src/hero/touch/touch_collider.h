#pragma once
// Pointer events on an object with a 2D collider, turned into scene events. Each event has its own switch
// and mouse-button filter; clicks and downs can be rate-limited in real time. Events reach it through the
// camera's world raycaster.

#include "engine/input/pointer_events.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"

namespace zubo {

class TouchCollider : public engine::Component, public engine::PointerListener {
public:
    using TouchEvent = engine::Event<engine::PointerPtr>;
    /// The event system's buttons: left 0, right 1, middle 2.
    using PointerButton = int;

    engine::Ref<engine::Collider> _collider2D;
    /// Shortest real-time gap, in seconds, between two accepted clicks and between two accepted downs.
    float minClickDelay = 0;
    float lastClickTime = 0;
    float lastPointerDownTime = 0;
    bool m_Interactable = true;
    bool supportOnClick = false;
    PointerButton mouseButtonOnClick = 0;
    TouchEvent m_OnClick;
    bool supportOnDown = false;
    PointerButton mouseButtonOnDown = 0;
    TouchEvent m_OnDown;
    bool supportOnUp = false;
    PointerButton mouseButtonOnUp = 0;
    TouchEvent m_OnUp;
    bool supportOnEnter = false;
    PointerButton mouseButtonOnEnter = 0;
    TouchEvent m_OnEnter;
    bool supportOnExit = false;
    PointerButton mouseButtonOnExit = 0;
    TouchEvent m_OnExit;
    bool supportOnBeginDrag = false;
    PointerButton mouseButtonOnBeginDrag = 0;
    TouchEvent m_OnBeginDrag;
    bool supportOnDrag = false;
    PointerButton mouseButtonOnDrag = 0;
    TouchEvent m_OnDrag;
    bool supportOnEndDrag = false;
    PointerButton mouseButtonOnEndDrag = 0;
    TouchEvent m_OnEndDrag;

    bool interactable() const { return m_Interactable; }
    void setInteractable(bool on) { m_Interactable = on; }
    TouchEvent& onClick() { return m_OnClick; }
    TouchEvent& onDown() { return m_OnDown; }
    TouchEvent& onUp() { return m_OnUp; }
    TouchEvent& onEnter() { return m_OnEnter; }
    TouchEvent& onExit() { return m_OnExit; }
    TouchEvent& onBeginDrag() { return m_OnBeginDrag; }
    TouchEvent& onDrag() { return m_OnDrag; }
    TouchEvent& onEndDrag() { return m_OnEndDrag; }

    virtual bool IsInteractable() { return m_Interactable; }

    unsigned pointerEvents() const override;
    void pointerClick(const engine::PointerPtr& p) override;
    void pointerDown(const engine::PointerPtr& p) override;
    void pointerUp(const engine::PointerPtr& p) override;
    void pointerEnter(const engine::PointerPtr& p) override;
    void pointerExit(const engine::PointerPtr& p) override;
    void beginDrag(const engine::PointerPtr& p) override;
    void drag(const engine::PointerPtr& p) override;
    void endDrag(const engine::PointerPtr& p) override;

    void wake() override;

private:
    bool passes(bool support, PointerButton button, const engine::PointerPtr& p);
    /// Every filtered event restarts the window, accepted or not.
    bool outsideDelay(float& last);
};

} // namespace zubo
