#pragma once
// Snapping for scroll views and scrollbars, bound in templates to their drag events. `ScrollRectSnap`
// glides a released scroll view to the nearest of its points (a quick flick moves on to the neighbour);
// `ScrollRectSnapZ` and `ScrollbarSnap` snap a value that ends close to one of evenly spaced points. A single
// point is 0 and has no step.

#include "engine/scene/component.h"

#include <vector>

namespace engine {
class ScrollRect;
class Scrollbar;
} // namespace engine

namespace zubo {

class ScrollRectSnap : public engine::Component {
public:
    std::vector<float> points;
    int screens = 1;
    /// Share of the way to the target covered per second of game time.
    float snapSpeed = 0;
    /// Release speed (units a second) above which a flick moves to the neighbouring point.
    float inertiaCutoffMagnitude = 0;
    float stepSize = 0;
    engine::Ref<engine::ScrollRect> scroll;
    bool LerpH = false;
    float targetH = 0;
    bool snapInH = true;
    bool LerpV = false;
    float targetV = 0;
    bool snapInV = true;
    bool dragInit = true;
    int dragStartNearest = 0;

    void OnDrag();
    void DragEnd();
    /// The first point nearest to a value; 0 without points.
    int FindNearest(float value) const;

    void start() override;
    void frame() override;

private:
    int releaseTarget() const;
    /// One axis's glide toward its target; false once it has arrived.
    bool glide(int axis, float target);
};

/// Evenly spaced snapping points from 0 to 1.
struct SnapPoints {
    float screenSteps = 0;
    std::vector<float> screenScrollValue;
    void build(int screenSize);
    /// The point whose window (a step divided by `snapValue` either side) holds the value, else the value.
    float snapped(float value, int snapValue) const;
};

class ScrollRectSnapZ : public engine::Component {
public:
    int screenSize = 9;
    engine::Ref<engine::Scrollbar> mainScrollbar;
    engine::Ref<engine::ScrollRect> mainScrollRect;
    int snapValue = 4;
    float screenSteps = 0;
    std::vector<float> screenScrollValue;

    void ScreenSnap();
    void start() override;
};

class ScrollbarSnap : public engine::Component {
public:
    int screenSize = 9;
    engine::Ref<engine::Scrollbar> mainScrollbar;
    int snapValue = 4;
    float screenSteps = 0;
    std::vector<float> screenScrollValue;

    void ScreenSnap();
    /// Moves to a point; the index is clamped to the points.
    void setScreen(int index);
    void start() override;
};

} // namespace zubo
