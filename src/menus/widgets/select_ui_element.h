#pragma once
// Gives a control the focus at the end of the frame, once the screen that holds it is laid out: when it is
// enabled (with `selectOnEnabled`), or on `Select`. The wait runs on the shared routine host, so a screen
// that closes meanwhile does not leave the focus half set.

#include "engine/base/routine.h"
#include "engine/scene/component.h"

namespace engine {
class Selectable;
}

namespace zubo {

class SelectUIElement : public engine::Component {
public:
    engine::Ref<engine::Selectable> selectable;
    bool selectOnEnabled = true;

    static void Select(engine::Selectable* selectable);
    void Select();

    void enable() override;
    void disable() override;

private:
    static engine::Routine selectAtEndOfFrame(engine::Ref<engine::Selectable> selectable);
};

} // namespace zubo
