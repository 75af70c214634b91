#pragma once
// Draws a slider's track as two pieces with a gap where the handle sits, and shows a group (the value's
// label) at full opacity on every change, fading it out over one real second. The handle is taken to be
// square: its length along the track is its size across it.

#include "engine/base/routine.h"
#include "engine/scene/component.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Scrollbar;
class Slider;
} // namespace engine

namespace zubo {

class SliderFill : public engine::Component {
public:
    /// Alpha lost per real second.
    static constexpr float fadePerSecond = 1;

    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::RectTransform> handleSlideArea;
    engine::Ref<engine::RectTransform> fillArea;
    /// Ends at the handle: its maximum anchor moves.
    engine::Ref<engine::RectTransform> fill1;
    /// Starts after the handle: its minimum anchor moves.
    engine::Ref<engine::RectTransform> fill2;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    /// Fractions of the fill area's length.
    float handleSize = 0;
    float railDiff = 0;
    float min = 0;
    float max = 0;

    void OnSliderValueChanged(float value);

    void wake() override;
    void start() override;
    void frame() override;

private:
    engine::Routine firstMeasure();
    /// The anchors along the track for value v, with lengths along and handle size across.
    void placePieces(float value, float fillLength, float slideLength, float handleAcross, int axis);
};

/// Keeps a slider and a scrollbar at one value, whichever of the two moves.
class SliderScrollbarBridge : public engine::Component {
public:
    engine::Ref<engine::Scrollbar> scrollbar;
    engine::Ref<engine::Slider> slider;

    void wake() override;
};

} // namespace zubo
