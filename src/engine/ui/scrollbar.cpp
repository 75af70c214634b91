/*
 * Holds a value from 0 to 1, snapped to steps if wanted, and shows it through the anchors of a
 * handle inside its parent's rectangle. Pointer presses, drags and directional moves all end in
 * set, which clamps, snaps and places the handle before it raises onValueChanged.
 */
#include "engine/base/mathf.h"
#include "engine/ui/slide_axis.h"

#include <cmath>

namespace engine {

ENGINE_TYPE(Scrollbar, engine::Selectable) {
    type.field("direction", &Scrollbar::direction);
    type.field("size", &Scrollbar::size);
    type.field("numberOfSteps", &Scrollbar::numberOfSteps);
    type.field("handleRect", &Scrollbar::handleRect);
    type.property("value", &Scrollbar::value, &Scrollbar::setValueWithoutNotify);
    type.field("onValueChanged", &Scrollbar::onValueChanged);
    type.operation("setValue", &Scrollbar::setValue);
}

namespace {

constexpr float moveStep = 0.1f;

} // namespace

void Scrollbar::setValue(float v) {
    set(v, true);
}

void Scrollbar::setValueWithoutNotify(float v) {
    set(v, false);
}

void Scrollbar::set(float v, bool notify) {
    v = mathf::clamp01(v);
    // Five steps give quarters: 0.6 becomes 2.4, rounds to 2 and ends as 0.5.
    if (numberOfSteps > 1) v = mathf::round(v * float(numberOfSteps - 1)) / float(numberOfSteps - 1);
    if (v == value_) {
        // The size or direction may have changed although the value did not.
        updateHandle();
        return;
    }
    value_ = v;
    updateHandle();
    if (notify) onValueChanged.raise(value_);
}

void Scrollbar::updateHandle() {
    RectTransform* handle = handleRect.get();
    if (!handle) return;
    int axis = slideAxis(direction);
    float share = mathf::clamp01(size);
    float along = slideReversed(direction) ? 1 - value_ : value_;
    glm::vec2 low = handle->anchorMin(), high = handle->anchorMax();
    // A size of 0.25 at value 0.5 spans the anchors 0.375 to 0.625.
    low[axis] = along * (1 - share);
    high[axis] = low[axis] + share;
    handle->setAnchorMin(low);
    handle->setAnchorMax(high);
}

unsigned Scrollbar::pointerEvents() const {
    return Selectable::pointerEvents() | BeginDrag | Drag;
}

void Scrollbar::valueFromPointer(const PointerPtr& p) {
    RectTransform* track = trackOf(handleRect);
    int axis = slideAxis(direction);
    float t;
    if (!track || !trackPosition(*track, p, axis, t)) return;
    // The handle's centre follows the pointer; it travels the track less its own length.
    float share = mathf::clamp01(size);
    float travel = 1 - share;
    // Undoes the placing in updateHandle: with a size of 0.25, a pointer at 0.5 gives 0.375 /
    // 0.75, or 0.5. A handle that fills the track has no travel to divide by. Values outside 0..1
    // are clamped in set.
    float v = travel > 0 ? (t - share / 2) / travel : 0;
    setValue(slideReversed(direction) ? 1 - v : v);
}

void Scrollbar::pointerDown(const PointerPtr& p) {
    Selectable::pointerDown(p);
    if (p->button == 0 && interactableNow()) valueFromPointer(p);
}

void Scrollbar::drag(const PointerPtr& p) {
    if (p->button == 0 && interactableNow()) valueFromPointer(p);
}

bool Scrollbar::move(glm::ivec2 d) {
    int axis = slideAxis(direction);
    int along = d[axis];
    // Moves across the bar, or diagonal ones, go to navigation between controls.
    if (!interactableNow() || along == 0 || d[1 - axis] != 0) return Selectable::move(d);
    float step = numberOfSteps > 1 ? 1.0f / float(numberOfSteps - 1) : moveStep;
    setValue(value_ + float(slideReversed(direction) ? -along : along) * step);
    return true;
}

} // namespace engine
