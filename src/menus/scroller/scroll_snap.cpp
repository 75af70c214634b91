/*
 * Computes evenly spaced points between 0 and 1 and moves scroll positions onto them. In
 * ScrollRectSnap, a drag records its starting point and cancels any glide, the release picks a
 * target, and the frame step glides there. The other two components snap at once when called,
 * using points built in their start.
 */
#include "menus/scroller/scroll_snap.h"

#include "engine/base/log.h"
#include "engine/base/mathf.h"
#include "engine/scene/time.h"
#include "engine/ui/widgets.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zubo {

ENGINE_TYPE(ScrollRectSnap, engine::Component) {
    type.field("points", &ScrollRectSnap::points);
    type.field("screens", &ScrollRectSnap::screens);
    type.field("snapSpeed", &ScrollRectSnap::snapSpeed);
    type.field("inertiaCutoffMagnitude", &ScrollRectSnap::inertiaCutoffMagnitude);
    type.field("snapInH", &ScrollRectSnap::snapInH);
    type.field("snapInV", &ScrollRectSnap::snapInV);
    type.operation("OnDrag", &ScrollRectSnap::OnDrag);
    type.operation("DragEnd", &ScrollRectSnap::DragEnd);
}

ENGINE_TYPE(ScrollRectSnapZ, engine::Component) {
    type.field("screenSize", &ScrollRectSnapZ::screenSize);
    type.field("mainScrollbar", &ScrollRectSnapZ::mainScrollbar);
    type.field("mainScrollRect", &ScrollRectSnapZ::mainScrollRect);
    type.field("snapValue", &ScrollRectSnapZ::snapValue);
    type.operation("ScreenSnap", &ScrollRectSnapZ::ScreenSnap);
}

ENGINE_TYPE(ScrollbarSnap, engine::Component) {
    type.field("screenSize", &ScrollbarSnap::screenSize);
    type.field("mainScrollbar", &ScrollbarSnap::mainScrollbar);
    type.field("snapValue", &ScrollbarSnap::snapValue);
    type.operation("ScreenSnap", &ScrollbarSnap::ScreenSnap);
    type.operation("setScreen", &ScrollbarSnap::setScreen);
}

// Scroll view snapping ----------------------------------------------------------------------------------

void ScrollRectSnap::start() {
    scroll.reset(component<engine::ScrollRect>());
    scroll->inertia = true;
    // Without a screen count the points set on the component are kept, except that the first is
    // forced to 0.
    if (screens < 1) {
        if (!points.empty()) points[0] = 0;
        return;
    }
    points.assign(size_t(screens), 0);
    // Five screens give a step of 0.25 and points 0, 0.25, 0.5, 0.75 and 1; one screen would
    // divide by zero.
    stepSize = screens > 1 ? 1.0f / float(screens - 1) : 0;
    for (int i = 0; i < screens; ++i)
        points[size_t(i)] = float(i) * stepSize;
}

int ScrollRectSnap::FindNearest(float value) const {
    int nearest = 0;
    float best = std::numeric_limits<float>::max();
    for (size_t i = 0; i < points.size(); ++i) {
        float d = std::abs(points[i] - value);
        // The strict comparison leaves a tie with the lower index: 0.25 between points 0 and 0.5
        // yields index 0.
        if (d < best) best = d, nearest = int(i);
    }
    return nearest;
}

void ScrollRectSnap::OnDrag() {
    // Just the first drag event after a release records the starting point; later ones would
    // overwrite it with points passed on the way.
    if (dragInit) {
        dragStartNearest = FindNearest(scroll->horizontalNormalizedPosition());
        dragInit = false;
    }
    // A glide left running would pull against the drag.
    LerpH = LerpV = false;
}

int ScrollRectSnap::releaseTarget() const {
    engine::ScrollRect& view = *scroll;
    int target = FindNearest(view.horizontalNormalizedPosition());
    float cutoff = inertiaCutoffMagnitude * inertiaCutoffMagnitude;
    glm::vec2 v = view.velocity;
    // The flick counts only if the nearest point is still the one the drag began at; a drag that
    // already reached another point settles there. Comparing squares avoids a square root.
    if (target == dragStartNearest && v.x * v.x + v.y * v.y > cutoff) {
        if (v.x < 0)
            target = dragStartNearest + 1;
        else if (v.x > 1)
            target = dragStartNearest - 1;
    }
    // A flick past the last of five points asks for index 5 and gets 4.
    return std::clamp(target, 0, std::max(int(points.size()) - 1, 0));
}

void ScrollRectSnap::DragEnd() {
    engine::ScrollRect& view = *scroll;
    int target = releaseTarget();
    // A release exactly on an end or beyond it starts no glide on that axis.
    auto inside = [](float p) { return p > 0 && p < 1; };
    if (view.horizontal && snapInH && inside(view.horizontalNormalizedPosition())) {
        LerpH = true;
        targetH = engine::at(points, target);
    }
    if (view.vertical && snapInV && inside(view.verticalNormalizedPosition())) {
        LerpV = true;
        targetV = engine::at(points, target);
    }
    dragInit = true;
}

// Covers a share of the remaining distance, so it slows as it nears: at snapSpeed 10 and 0.02 s
// frames, a glide from 0 to 1 passes 0.2, 0.36 and 0.488. At time scale 0 it stands still.
bool ScrollRectSnap::glide(int axis, float target) {
    engine::ScrollRect& view = *scroll;
    float now = axis == 0 ? view.horizontalNormalizedPosition() : view.verticalNormalizedPosition();
    float next = engine::mathf::lerp(now, target, snapSpeed * time().deltaTime);
    if (axis == 0)
        view.setHorizontalNormalizedPosition(next);
    else
        view.setVerticalNormalizedPosition(next);
    // Such steps only approach the target, so arrival is tested with a tolerance.
    return !engine::mathf::approximately(next, target);
}

void ScrollRectSnap::frame() {
    if (LerpH) LerpH = glide(0, targetH);
    if (LerpV) LerpV = glide(1, targetV);
}

// Evenly spaced points ----------------------------------------------------------------------------------

void SnapPoints::build(int screenSize) {
    // A negative count becomes 0 before the conversion to size_t, which would otherwise turn it
    // into a huge size.
    int count = std::max(screenSize, 0);
    screenSteps = count > 1 ? 1.0f / float(count - 1) : 0;
    screenScrollValue.assign(size_t(count), 0);
    for (int i = 0; i < count; ++i)
        screenScrollValue[size_t(i)] = float(i) * screenSteps;
}

// Nine points and a snapValue of 4 give a window of 0.125 / 4 = 0.03125: 0.27 snaps to 0.25, while
// 0.3 lies between windows and is returned unchanged. The loop goes on with the replaced value, so
// windows must not reach the neighbouring point; a snapValue of 2 or more ensures that.
float SnapPoints::snapped(float value, int snapValue) const {
    float window = screenSteps / float(snapValue);
    for (float p : screenScrollValue)
        if (p - window <= value && value <= p + window) value = p;
    return value;
}

void ScrollRectSnapZ::start() {
    SnapPoints p;
    p.build(screenSize);
    screenSteps = p.screenSteps;
    screenScrollValue = std::move(p.screenScrollValue);
}

void ScrollRectSnapZ::ScreenSnap() {
    engine::ScrollRect& view = *mainScrollRect;
    float value = view.horizontalNormalizedPosition();
    engine::log::message("NormalizedPosition: {}", value);
    // Before start has run there are no points, and the value is written back as it was read.
    view.setHorizontalNormalizedPosition(
        SnapPoints{screenSteps, screenScrollValue}.snapped(value, snapValue));
}

void ScrollbarSnap::start() {
    SnapPoints p;
    p.build(screenSize);
    screenSteps = p.screenSteps;
    screenScrollValue = std::move(p.screenScrollValue);
}

void ScrollbarSnap::ScreenSnap() {
    engine::Scrollbar& bar = *mainScrollbar;
    bar.setValue(SnapPoints{screenSteps, screenScrollValue}.snapped(bar.value(), snapValue));
}

void ScrollbarSnap::setScreen(int index) {
    int last = int(screenScrollValue.size()) - 1;
    // With nine points, index 12 becomes 8 and sets the bar to 1, and -1 becomes 0.
    mainScrollbar->setValue(engine::at(screenScrollValue, std::clamp(index, 0, std::max(last, 0))));
}

} // namespace zubo
