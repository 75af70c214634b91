#pragma once
// Rewrites some neighbours of a control's navigation at the end of the frame: when it is enabled (with
// `updateNavigationOnEnabled`) or on `UpdateNavigation`. Directions whose switch is off keep what the
// control has.

#include "engine/base/routine.h"
#include "engine/scene/component.h"

namespace engine {
class Selectable;
}

namespace zubo {

class NavigationUIElement : public engine::Component {
public:
    engine::Ref<engine::Selectable> navigationTarget;
    bool updateNavigationOnEnabled = true;
    bool changeUp = false;
    engine::Ref<engine::Selectable> navigationUp;
    bool changeDown = false;
    engine::Ref<engine::Selectable> navigationDown;
    bool changeLeft = false;
    engine::Ref<engine::Selectable> navigationLeft;
    bool changeRight = false;
    engine::Ref<engine::Selectable> navigationRight;

    void UpdateNavigation();
    void enable() override;

private:
    engine::Routine rewriteAtEndOfFrame();
};

} // namespace zubo
