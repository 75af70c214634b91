/*
 * Ties a button to a paging scroller: waking hooks the click that pages the scroller, and each
 * frame the button's interactable flag is derived again from the scroller's current page.
 */
#include "menus/scroller/drum_scroller_control_button.h"

#include "engine/ui/widgets.h"
#include "menus/scroller/drum_scroller.h"

namespace zubo {

ENGINE_TYPE(DrumScrollerControlButton, engine::Component) {
    type.field("m_Function", &DrumScrollerControlButton::m_Function);
    type.field("m_Scroller", &DrumScrollerControlButton::m_Scroller);
    type.field("m_Button", &DrumScrollerControlButton::m_Button);
    type.operation("click", &DrumScrollerControlButton::click);
}

void DrumScrollerControlButton::wake() {
    m_Button.reset(component<engine::Button>());
    m_Button->onClick.add(*this, [this] { click(); });
}

void DrumScrollerControlButton::click() {
    if (m_Function == Function::PREV)
        m_Scroller->ScrollToPrevPage();
    else
        m_Scroller->ScrollToNextPage();
}

void DrumScrollerControlButton::frame() {
    DrumScroller& scroller = *m_Scroller;
    int index = scroller.currentIndex();
    // With a panel count of 3, index 0 disables NEXT and enables PREV, and index 2 does the
    // reverse; with a count of 1 both are disabled.
    bool wanted = m_Function == Function::NEXT ? index > 0 : index < scroller.getPanelCount() - 1;
    engine::Button& button = *m_Button;
    if (button.interactable != wanted) button.interactable = wanted;
}

} // namespace zubo
