#pragma once
// A vertical scroll view that scrolls a child into view (animated, on real time, so it works while the
// game is paused) and hands drags across its own axis to the scroll views around it: a list of settings
// inside the horizontal pager scrolls up and down, and a sideways swipe on it turns the page.

#include "engine/base/routine.h"
#include "engine/ui/widgets.h"

namespace zubo {

class ScrollRectEx : public engine::ScrollRect {
public:
    /// Seconds of an animated scroll; a jump holds its position for as long.
    float scrollDuration = 0.25f;
    float scrollVerticalElapsedTime = 0;
    float verticalAutoScrollStart = 0;
    float verticalAutoScrollEnd = 0;
    engine::RoutineHandle verticalCoroutine;
    /// The drag under way belongs to an enclosing scroll view.
    bool routeToParent = false;

    /// Scrolls so that the child's top comes into view (animated).
    void ScrollToVertical(engine::RectTransform* rectTransform);
    void ScrollToVertical(float scrollToNormalized, bool animated);

    void potentialDrag(const engine::PointerPtr& p) override;
    void beginDrag(const engine::PointerPtr& p) override;
    void drag(const engine::PointerPtr& p) override;
    void endDrag(const engine::PointerPtr& p) override;

private:
    engine::Routine scrollVertically();
    /// Calls the event on every handler of every ancestor, parent first.
    void toAncestors(unsigned event, const engine::PointerPtr& p);
    bool belongsToParent(glm::vec2 moved) const;
};

/// Sends its list back to the top each time it is shown.
class ResetScroll : public engine::Component {
public:
    engine::Ref<ScrollRectEx> scrollRect;
    void enable() override;
};

} // namespace zubo
