/*
 * Follows the paged screen while enabled and selects the tab whose index equals the reported page.
 */
#include "menus/widgets/scroll_selector.h"

#include "engine/ui/widgets.h"
#include "menus/screens/canvas_control.h"

namespace zubo {

ENGINE_TYPE(ScrollSelector, engine::Component) {
    type.field("canvasControl", &ScrollSelector::canvasControl);
    type.field("tabButtons", &ScrollSelector::tabButtons);
    type.operation("OnScrolledToCanvas", &ScrollSelector::OnScrolledToCanvas);
}

void ScrollSelector::enable() {
    // The id is kept because `disable` needs it to remove this listener; without that, enabling
    // again would add a second one.
    listener_ = canvasControl->onScrolledToCanvas.add(*this, [this](int page) { OnScrolledToCanvas(page); });
}

void ScrollSelector::disable() {
    // The screen may be gone before this component is disabled.
    if (canvasControl) canvasControl->onScrolledToCanvas.remove(listener_);
    listener_ = 0;
}

void ScrollSelector::OnScrolledToCanvas(int page) {
    engine::at(tabButtons, page)->select();
}

} // namespace zubo
