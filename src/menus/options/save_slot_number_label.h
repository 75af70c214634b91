#pragma once
// Shows the number of the slot in use (from 1), again each time its screen is shown.

#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace zubo {

class CanvasControl;

class SaveSlotNumberLabel : public engine::Component {
public:
    engine::Ref<CanvasControl> control;
    engine::Ref<engine::Text> label;

    void OnCanvasEnable();
    void start() override;
};

} // namespace zubo
