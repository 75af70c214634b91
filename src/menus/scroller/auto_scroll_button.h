#pragma once
// A button in a scrolling list: when the gamepad or the arrow keys move the selection onto a button of this
// kind, its scroller brings it into view.

#include "engine/ui/widgets.h"

namespace zubo {

class DrumScroller;

class AutoScrollButton : public engine::Button {
public:
    engine::Ref<DrumScroller> m_Scroller;

    void setScroller(DrumScroller* scroller);
    /// Scrolls its own scroller, animated, to this button.
    void scroll();
    bool move(glm::ivec2 direction) override;
};

} // namespace zubo
