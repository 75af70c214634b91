/*
 * Keeps two fill pieces on either side of a slider's handle, shows them on a change and fades them
 * out, and ties a slider to a scrollbar. `SliderFill` listens from `wake`, but places its pieces
 * for the first time from a routine started in `start`, because it needs measured rectangles. From
 * then on each value change recomputes the anchors and restores full opacity, while `frame` lowers
 * it again. `SliderScrollbarBridge` passes values in both directions.
 */
#include "menus/widgets/slider_fill.h"

#include "engine/base/mathf.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widgets.h"

#include <algorithm>

namespace zubo {

ENGINE_TYPE(SliderFill, engine::Component) {
    type.field("slider", &SliderFill::slider);
    type.field("handleSlideArea", &SliderFill::handleSlideArea);
    type.field("fillArea", &SliderFill::fillArea);
    type.field("fill1", &SliderFill::fill1);
    type.field("fill2", &SliderFill::fill2);
    type.field("canvasGroup", &SliderFill::canvasGroup);
    type.operation("OnSliderValueChanged", &SliderFill::OnSliderValueChanged);
}

ENGINE_TYPE(SliderScrollbarBridge, engine::Component) {
    type.field("scrollbar", &SliderScrollbarBridge::scrollbar);
    type.field("slider", &SliderScrollbarBridge::slider);
}

void SliderFill::wake() {
    slider->onValueChanged.add(*this, [this](float v) { OnSliderValueChanged(v); });
}

void SliderFill::start() {
    run(firstMeasure());
}

engine::Routine SliderFill::firstMeasure() {
    // The layout has placed the track by the end of the first frame.
    co_await engine::endOfFrame();
    OnSliderValueChanged(slider->value());
}

void SliderFill::OnSliderValueChanged(float value) {
    engine::Slider& s = *slider;
    engine::Rect fill = fillArea->rect(), slide = handleSlideArea->rect(), handle = s.handleRect->rect();
    using D = engine::SlideDirection;
    // The pieces are placed for these two directions; with another one their anchors stay as they
    // are.
    if (s.direction == D::LeftToRight)
        placePieces(value, fill.width, slide.width, handle.height, 0);
    else if (s.direction == D::BottomToTop)
        placePieces(value, fill.height, slide.height, handle.width, 1);
    if (canvasGroup) canvasGroup->alpha = 1;
}

// Works in fractions of the fill area and takes the handle's size across the track as its length
// along it. With a fill of 200, a slide area of 180 and a handle of 20, both `handleSize` and
// `railDiff` are 0.1, `min` is 0 and `max` is 0.9. A value of 0.5 then ends the first piece at
// 0.45 and starts the second at 0.55.
void SliderFill::placePieces(float value, float fillLength, float slideLength, float handleAcross, int axis) {
    handleSize = handleAcross / fillLength;
    railDiff = (fillLength - slideLength) / fillLength;
    min = (railDiff - handleSize) * 0.5f;
    max = 1 - handleSize * 0.5f - railDiff * 0.5f;
    float end = engine::mathf::lerp(min, max, value);
    // Both limits are shifted by the handle's size, so the gap between the pieces stays one handle
    // wide at any value.
    float start = engine::mathf::lerp(min + handleSize, max + handleSize, value);
    glm::vec2 firstMax = axis == 0 ? glm::vec2(end, 1) : glm::vec2(1, end);
    glm::vec2 secondMin = axis == 0 ? glm::vec2(start, 0) : glm::vec2(0, start);
    fill1->setAnchorMax(firstMax);
    fill2->setAnchorMin(secondMin);
}

void SliderFill::frame() {
    if (!canvasGroup) return;
    // Unscaled time lets the fade go on while the game's time is stopped, and the lower bound
    // keeps a long frame from making alpha negative.
    canvasGroup->alpha = std::max(0.0f, canvasGroup->alpha - fadePerSecond * time().unscaledDeltaTime);
}

void SliderScrollbarBridge::wake() {
    // Setting an unchanged value raises nothing, so one exchange settles the pair.
    slider->onValueChanged.add(*this, [this](float v) { scrollbar->setValue(v); });
    scrollbar->onValueChanged.add(*this, [this](float v) { slider->setValue(v); });
}

} // namespace zubo
