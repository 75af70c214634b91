/*
 * Animates a list's vertical position with one routine and routes each drag either to the list or
 * to its ancestors. Both ScrollToVertical overloads end in that routine, which reads its start,
 * end and elapsed time from the fields. The drag's owner is chosen when it begins and kept until
 * it ends.
 */
#include "menus/scroller/scroll_rect_ex.h"

#include "engine/base/mathf.h"
#include "engine/scene/time.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zubo {

ENGINE_TYPE(ScrollRectEx, engine::ScrollRect) {
    type.field("scrollDuration", &ScrollRectEx::scrollDuration);
    type.operation("ScrollToVertical", static_cast<void (ScrollRectEx::*)(engine::RectTransform*)>(
                                           &ScrollRectEx::ScrollToVertical));
    type.operation("ScrollToVertical",
                   static_cast<void (ScrollRectEx::*)(float, bool)>(&ScrollRectEx::ScrollToVertical));
}

ENGINE_TYPE(ResetScroll, engine::Component) {
    type.field("scrollRect", &ResetScroll::scrollRect);
}

// Measures the child's highest corner in the content's own space. In a list 1200 high, a child
// whose top lies 300 below the list's top gives 1 - 300 / 1200 = 0.75.
void ScrollRectEx::ScrollToVertical(engine::RectTransform* child) {
    engine::RectTransform& list = *content;
    float childTop = std::numeric_limits<float>::lowest();
    for (glm::vec3 corner : child->worldCorners())
        childTop = std::max(childTop, list.transform().inverseTransformPoint(corner).y);
    float top = list.rect().max().y;
    float height = list.sizeDelta().y;
    ScrollToVertical(engine::mathf::clamp01(1 - (top - childTop) / height), true);
}

void ScrollRectEx::ScrollToVertical(float scrollToNormalized, bool animated) {
    verticalAutoScrollEnd = engine::mathf::clamp01(scrollToNormalized);
    // For a jump, start equals end, so the routine writes the same value until its time is up.
    verticalAutoScrollStart = animated ? verticalNormalizedPosition() : verticalAutoScrollEnd;
    scrollVerticalElapsedTime = 0;
    // The old routine must stop first, or two would write the position and advance the same
    // elapsed time.
    verticalCoroutine.stop();
    verticalCoroutine = run(scrollVertically());
}

engine::Routine ScrollRectEx::scrollVertically() {
    // Time is added after the write: at 0.25 s with 0.1 s frames, t runs 0, 0.4, 0.8, and the
    // exact end follows the loop. A duration of 0 skips the loop and its division.
    while (scrollVerticalElapsedTime < scrollDuration) {
        co_await engine::endOfFrame();
        float t = engine::mathf::clamp01(scrollVerticalElapsedTime / scrollDuration);
        setVerticalNormalizedPosition(engine::mathf::lerp(verticalAutoScrollStart, verticalAutoScrollEnd, t));
        scrollVerticalElapsedTime += time().unscaledDeltaTime;
    }
    setVerticalNormalizedPosition(verticalAutoScrollEnd);
    verticalCoroutine = {};
    scrollVerticalElapsedTime = scrollDuration;
}

// Drags ------------------------------------------------------------------------------------------------

void ScrollRectEx::toAncestors(unsigned event, const engine::PointerPtr& p) {
    for (engine::Object* o = object().parent(); o; o = o->parent())
        for (engine::PointerListener* l : o->components<engine::PointerListener>()) {
            auto* c = dynamic_cast<engine::Component*>(l);
            // Listeners are called directly here, so inactive ones and those not declaring the
            // event must be filtered out.
            if (!c || !c->activeAndEnabled() || !(l->pointerEvents() & event)) continue;
            using L = engine::PointerListener;
            if (event == L::PotentialDrag) l->potentialDrag(p);
            if (event == L::BeginDrag) l->beginDrag(p);
            if (event == L::Drag) l->drag(p);
            if (event == L::EndDrag) l->endDrag(p);
        }
}

bool ScrollRectEx::belongsToParent(glm::vec2 moved) const {
    float dx = std::abs(moved.x), dy = std::abs(moved.y);
    // With horizontal off, a move of (30, 10) goes to the ancestors and (10, 30) stays here; a tie
    // such as (20, 20) stays too.
    return (!horizontal && dx > dy) || (!vertical && dx < dy);
}

void ScrollRectEx::potentialDrag(const engine::PointerPtr& p) {
    // The direction is still unknown at this point, so both the ancestors and this list prepare
    // for a drag.
    toAncestors(PotentialDrag, p);
    ScrollRect::potentialDrag(p);
}

void ScrollRectEx::beginDrag(const engine::PointerPtr& p) {
    routeToParent = belongsToParent(p->position - p->pressPosition);
    if (routeToParent)
        toAncestors(BeginDrag, p);
    else
        ScrollRect::beginDrag(p);
}

void ScrollRectEx::drag(const engine::PointerPtr& p) {
    if (routeToParent)
        toAncestors(Drag, p);
    else
        ScrollRect::drag(p);
}

void ScrollRectEx::endDrag(const engine::PointerPtr& p) {
    if (routeToParent)
        toAncestors(EndDrag, p);
    else
        ScrollRect::endDrag(p);
    routeToParent = false;
}

void ResetScroll::enable() {
    scrollRect->ScrollToVertical(1, false);
}

} // namespace zubo
