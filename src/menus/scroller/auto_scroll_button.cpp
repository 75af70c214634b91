/*
 * Keeps a button and its drum scroller in step as the selection moves. After a move it is the
 * newly selected button, not this one, whose scroller is asked to show it.
 */
#include "menus/scroller/auto_scroll_button.h"

#include "menus/scroller/drum_scroller.h"

namespace zubo {

ENGINE_TYPE(AutoScrollButton, engine::Button) {
    type.field("m_Scroller", &AutoScrollButton::m_Scroller);
    type.operation("setScroller", &AutoScrollButton::setScroller);
    type.operation("scroll", &AutoScrollButton::scroll);
}

void AutoScrollButton::setScroller(DrumScroller* scroller) {
    m_Scroller.reset(scroller);
}

void AutoScrollButton::scroll() {
    if (DrumScroller* s = m_Scroller.get()) s->ScrollTo(&object(), false);
}

bool AutoScrollButton::move(glm::ivec2 direction) {
    // The base class goes first, so that the selection read below is the one the move has led to.
    bool handled = Button::move(direction);
    auto* events = world().findModule<engine::PointerEvents>();
    engine::Object* selected = events ? events->selected() : nullptr;
    if (selected)
        if (auto* next = selected->component<AutoScrollButton>(); next && next->m_Scroller)
            next->m_Scroller->ScrollTo(selected, false);
    return handled;
}

} // namespace zubo
