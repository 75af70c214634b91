/*
 * Switches page objects on and off from the scroller's horizontal position, once on enabling and
 * again on each change the scroller reports.
 */
#include "menus/scroller/drum_scroller_hider.h"

#include "engine/base/mathf.h"
#include "engine/ui/rect_transform.h"
#include "menus/scroller/drum_scroller.h"

#include <cmath>

namespace zubo {

ENGINE_TYPE(DrumScrollerHider, engine::Component) {
    type.field("scroller", &DrumScrollerHider::scroller);
    type.operation("onDrumScrollerChange", &DrumScrollerHider::onDrumScrollerChange);
}

namespace {
/// Closer than this to a whole page counts as resting on it.
constexpr float restingOnPage = 0.01f;
} // namespace

void DrumScrollerHider::start() {
    scroller->onValueChanged().add(*this, [this](glm::vec2 p) { onDrumScrollerChange(p); });
}

void DrumScrollerHider::enable() {
    onDrumScrollerChange({0, 0});
}

void DrumScrollerHider::onDrumScrollerChange(glm::vec2) {
    DrumScroller& s = *scroller;
    const auto& pages = s.children();
    int count = int(pages.size());
    // Without pages, the scale below would be -1.
    if (count == 0) return;
    float f = s.horizontalNormalizedPosition() * float(count - 1);
    int nearest = engine::mathf::roundToInt(f);
    int low = int(std::floor(f)), high = int(std::ceil(f));
    // Without this tolerance, a stop at f = 1.002 would keep page 2 active beside page 1.
    bool resting = std::abs(float(nearest) - f) < restingOnPage;
    for (int i = 0; i < count; ++i) {
        // With 4 pages, position 0.5 gives f = 1.5 and shows pages 1 and 2. An f of -0.2 gives low
        // -1 and high 0, so just page 0 shows.
        bool shown = resting ? i == nearest : i >= low && i <= high;
        if (engine::RectTransform* page = pages[size_t(i)].get())
            if (page->object().activeSelf() != shown) page->object().setActive(shown);
    }
}

} // namespace zubo
