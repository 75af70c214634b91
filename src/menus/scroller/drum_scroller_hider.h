#pragma once
// Keeps only the pages in view active: one page at rest, the two in view while between pages. Pages are
// therefore enabled afresh each time they come into view.

#include "engine/scene/component.h"

#include <glm/vec2.hpp>

namespace zubo {

class DrumScroller;

class DrumScrollerHider : public engine::Component {
public:
    engine::Ref<DrumScroller> scroller;

    /// Ignores the position it is given and reads the scroller's own.
    void onDrumScrollerChange(glm::vec2 position);
    void start() override;
    void enable() override;
};

} // namespace zubo
