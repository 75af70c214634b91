/*
 * Receives pointer callbacks and raises the matching scene event when the common filter in
 * passes() lets them through. Clicks and downs must then also get past outsideDelay, each against
 * a timestamp of its own. The other six kinds go straight from the filter to their event.
 */
#include "hero/touch/touch_collider.h"

#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace zubo {

ENGINE_TYPE(TouchCollider, engine::Component) {
    type.field("minClickDelay", &TouchCollider::minClickDelay);
    // Registered through its getter and setter, unlike the plain fields around it.
    type.property("interactable", &TouchCollider::interactable, &TouchCollider::setInteractable);
    type.field("supportOnClick", &TouchCollider::supportOnClick);
    type.field("mouseButtonOnClick", &TouchCollider::mouseButtonOnClick);
    type.field("onClick", &TouchCollider::m_OnClick);
    type.field("supportOnDown", &TouchCollider::supportOnDown);
    type.field("mouseButtonOnDown", &TouchCollider::mouseButtonOnDown);
    type.field("onDown", &TouchCollider::m_OnDown);
    type.field("supportOnUp", &TouchCollider::supportOnUp);
    type.field("mouseButtonOnUp", &TouchCollider::mouseButtonOnUp);
    type.field("onUp", &TouchCollider::m_OnUp);
    type.field("supportOnEnter", &TouchCollider::supportOnEnter);
    type.field("mouseButtonOnEnter", &TouchCollider::mouseButtonOnEnter);
    type.field("onEnter", &TouchCollider::m_OnEnter);
    type.field("supportOnExit", &TouchCollider::supportOnExit);
    type.field("mouseButtonOnExit", &TouchCollider::mouseButtonOnExit);
    type.field("onExit", &TouchCollider::m_OnExit);
    type.field("supportOnBeginDrag", &TouchCollider::supportOnBeginDrag);
    type.field("mouseButtonOnBeginDrag", &TouchCollider::mouseButtonOnBeginDrag);
    type.field("onBeginDrag", &TouchCollider::m_OnBeginDrag);
    type.field("supportOnDrag", &TouchCollider::supportOnDrag);
    type.field("mouseButtonOnDrag", &TouchCollider::mouseButtonOnDrag);
    type.field("onDrag", &TouchCollider::m_OnDrag);
    type.field("supportOnEndDrag", &TouchCollider::supportOnEndDrag);
    type.field("mouseButtonOnEndDrag", &TouchCollider::mouseButtonOnEndDrag);
    type.field("onEndDrag", &TouchCollider::m_OnEndDrag);
}

void TouchCollider::wake() {
    _collider2D = component<engine::Collider>();
}

// Asks for all eight kinds whatever the support switches say. The switches are read at each
// delivery, so they can change at run time without this mask changing.
unsigned TouchCollider::pointerEvents() const {
    return Click | Down | Up | Enter | Exit | BeginDrag | Drag | EndDrag;
}

// The button must match for enter, exit and the drags as well, not only for presses.
// IsInteractable is virtual, so a derived class can add conditions here for every event at once.
bool TouchCollider::passes(bool support, PointerButton button, const engine::PointerPtr& p) {
    return support && activeAndEnabled() && IsInteractable() && p->button == button;
}

// Stores the new time before it compares, so quick repeats keep pushing the window on. With
// minClickDelay 0.5 and clicks at 10.0, 10.3 and 10.6, the last two are both refused, as each
// comes 0.3 after the one before. A delay of 0 lets everything through.
bool TouchCollider::outsideDelay(float& last) {
    float now = float(time().realtimeSinceStartup);
    float previous = last;
    last = now;
    return now - previous >= minClickDelay;
}

void TouchCollider::pointerClick(const engine::PointerPtr& p) {
    // The filter has to come first: an event it refuses then never reaches outsideDelay and leaves
    // the timestamp alone.
    if (passes(supportOnClick, mouseButtonOnClick, p) && outsideDelay(lastClickTime)) m_OnClick.raise(p);
}

void TouchCollider::pointerDown(const engine::PointerPtr& p) {
    // The separate timestamp keeps a down from using up the window of the click that follows it.
    if (passes(supportOnDown, mouseButtonOnDown, p) && outsideDelay(lastPointerDownTime)) m_OnDown.raise(p);
}

// Not rate-limited, so an up can be raised although its down was refused by the delay.
void TouchCollider::pointerUp(const engine::PointerPtr& p) {
    if (passes(supportOnUp, mouseButtonOnUp, p)) m_OnUp.raise(p);
}

void TouchCollider::pointerEnter(const engine::PointerPtr& p) {
    if (passes(supportOnEnter, mouseButtonOnEnter, p)) m_OnEnter.raise(p);
}

void TouchCollider::pointerExit(const engine::PointerPtr& p) {
    if (passes(supportOnExit, mouseButtonOnExit, p)) m_OnExit.raise(p);
}

void TouchCollider::beginDrag(const engine::PointerPtr& p) {
    if (passes(supportOnBeginDrag, mouseButtonOnBeginDrag, p)) m_OnBeginDrag.raise(p);
}

void TouchCollider::drag(const engine::PointerPtr& p) {
    if (passes(supportOnDrag, mouseButtonOnDrag, p)) m_OnDrag.raise(p);
}

void TouchCollider::endDrag(const engine::PointerPtr& p) {
    if (passes(supportOnEndDrag, mouseButtonOnEndDrag, p)) m_OnEndDrag.raise(p);
}

} // namespace zubo
