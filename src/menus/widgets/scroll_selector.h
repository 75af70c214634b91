#pragma once
// The tab row of a paged screen: when the screen has jumped to a page, that page's tab takes the focus.

#include "engine/scene/component.h"

#include <vector>

namespace engine {
class Button;
}

namespace zubo {

class CanvasControl;

class ScrollSelector : public engine::Component {
public:
    engine::Ref<CanvasControl> canvasControl;
    /// One per page, in page order.
    std::vector<engine::Ref<engine::Button>> tabButtons;

    void OnScrolledToCanvas(int page);
    void enable() override;
    void disable() override;

private:
    engine::ListenerId listener_ = 0;
};

} // namespace zubo
