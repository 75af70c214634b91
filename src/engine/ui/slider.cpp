/*
 * Holds a value between minValue and maxValue and shows it through the anchors of a fill and a
 * handle. Pointer input arrives as a share of the track and passes through setNormalizedValue,
 * while directional moves step the value itself; both end in set, which limits the value, updates
 * the visuals and then raises onValueChanged. lateFrame compares the normalized value with the one
 * last shown.
 */
#include "engine/base/mathf.h"
#include "engine/ui/slide_axis.h"

namespace engine {

ENGINE_TYPE(Slider, engine::Selectable) {
    type.field("direction", &Slider::direction);
    type.field("minValue", &Slider::minValue);
    type.field("maxValue", &Slider::maxValue);
    type.field("wholeNumbers", &Slider::wholeNumbers);
    type.field("fillRect", &Slider::fillRect);
    type.field("handleRect", &Slider::handleRect);
    // Loading sets the value quietly: a scene that opens is no change.
    type.property("value", &Slider::value, &Slider::setValueWithoutNotify);
    type.field("onValueChanged", &Slider::onValueChanged);
    type.operation("setValue", &Slider::setValue);
    type.operation("setNormalizedValue", &Slider::setNormalizedValue);
}

namespace {

/// A keyboard or gamepad step: one whole number, or a tenth of the range.
constexpr float moveStepShare = 0.1f;

} // namespace

void Slider::setValue(float v) {
    set(v, true);
}

void Slider::setValueWithoutNotify(float v) {
    set(v, false);
}

void Slider::set(float v, bool notify) {
    v = mathf::clamp(v, minValue, maxValue);
    if (wholeNumbers) v = mathf::round(v);
    if (v == value_) {
        // Refreshed even without a change, since the direction or the parts may be different now.
        updateVisuals();
        return;
    }
    value_ = v;
    updateVisuals();
    if (notify) onValueChanged.raise(value_);
}

float Slider::normalizedValue() const {
    // A range without width has no share to compute and counts as its start.
    if (mathf::approximately(minValue, maxValue)) return 0;
    return mathf::inverseLerp(minValue, maxValue, value_);
}

void Slider::setNormalizedValue(float v) {
    setValue(mathf::lerp(minValue, maxValue, v));
}

// Writes anchors along the sliding axis and leaves the other axis alone. At 0.3 the fill spans 0
// to 0.3 and both handle anchors sit at 0.3; reversed, the fill spans 0.7 to 1 and the handle sits
// at 0.7.
void Slider::updateVisuals() {
    float n = normalizedValue();
    shownNormalized_ = n;
    int axis = slideAxis(direction);
    bool reversed = slideReversed(direction);
    if (RectTransform* fill = fillRect.get()) {
        glm::vec2 low = fill->anchorMin(), high = fill->anchorMax();
        low[axis] = reversed ? 1 - n : 0;
        high[axis] = reversed ? 1 : n;
        fill->setAnchorMin(low);
        fill->setAnchorMax(high);
    }
    if (RectTransform* handle = handleRect.get()) {
        glm::vec2 low = handle->anchorMin(), high = handle->anchorMax();
        low[axis] = high[axis] = reversed ? 1 - n : n;
        handle->setAnchorMin(low);
        handle->setAnchorMax(high);
    }
}

void Slider::lateFrame() {
    // The range may have been changed in code since the value was set.
    if (normalizedValue() != shownNormalized_) updateVisuals();
}

unsigned Slider::pointerEvents() const {
    return Selectable::pointerEvents() | BeginDrag | Drag;
}

void Slider::valueFromPointer(const PointerPtr& p) {
    // The handle's parent comes first because the handle is what should land under the pointer; a
    // slider without one measures along the fill's parent, then along itself.
    RectTransform* track = trackOf(handleRect);
    if (!track) track = trackOf(fillRect);
    if (!track) track = component<RectTransform>();
    int axis = slideAxis(direction);
    float t;
    if (!track || !trackPosition(*track, p, axis, t)) return;
    t = mathf::clamp01(t);
    setNormalizedValue(slideReversed(direction) ? 1 - t : t);
}

void Slider::pointerDown(const PointerPtr& p) {
    // The base call selects the control and marks it pressed; the value then jumps to the pointer
    // without waiting for a drag.
    Selectable::pointerDown(p);
    if (p->button == 0 && interactableNow()) valueFromPointer(p);
}

void Slider::drag(const PointerPtr& p) {
    if (p->button == 0 && interactableNow()) valueFromPointer(p);
}

bool Slider::move(glm::ivec2 d) {
    int axis = slideAxis(direction);
    int along = d[axis];
    if (!interactableNow() || along == 0 || d[1 - axis] != 0) return Selectable::move(d);
    float step = wholeNumbers ? 1 : (maxValue - minValue) * moveStepShare;
    setValue(value_ + float(slideReversed(direction) ? -along : along) * step);
    // Reported as handled even at the end of the range, so pushing against the limit does not move
    // the selection to another control.
    return true;
}

} // namespace engine
