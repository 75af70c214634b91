/*
 * Pages a drum scroller on a click and recomputes every frame whether the button can be pressed.
 */
#include "menus/scroller/button_next.h"

#include "engine/ui/widgets.h"
#include "menus/scroller/drum_scroller.h"

namespace zubo {

ENGINE_TYPE(ButtonNext, engine::Component) {
    type.field("scroller", &ButtonNext::scroller);
    type.field("image", &ButtonNext::image);
    type.field("button", &ButtonNext::button);
    type.operation("onClick", &ButtonNext::onClick);
    type.operation("refreshVisibility", &ButtonNext::refreshVisibility);
}

ENGINE_TYPE(ButtonPrev, zubo::ButtonNext) {}

void ButtonNext::wake() {
    // The listener calls the virtual onClick, so this one registration also serves ButtonPrev.
    button->onClick.add(*this, [this] { onClick(); });
}

void ButtonNext::onClick() {
    scroller->ScrollToNext();
}

void ButtonNext::update() {
    DrumScroller& s = *scroller;
    // With five pages the button goes dead at index 4. An empty scroller gives 0 < -1, which
    // disables it too.
    button->interactable = s.currentIndex() < s.getPanelCount() - 1;
}

void ButtonNext::refreshVisibility(bool visible) {
    button->interactable = visible;
}

void ButtonPrev::onClick() {
    scroller->ScrollToPrev();
}

void ButtonPrev::update() {
    button->interactable = scroller->currentIndex() > 0;
}

} // namespace zubo
