/*
 * Binds the switch's two references and two operations by name; the bound handlers have empty
 * bodies, so calling either changes nothing.
 */
#include "services/social/toggle_switch_every_play.h"

#include "engine/animation/animator.h"
#include "engine/ui/widgets.h"

ENGINE_TYPE(zubo::ToggleSwitchEveryPlay, engine::Component) {
    type.field("toggle", &zubo::ToggleSwitchEveryPlay::toggle);
    type.field("animator", &zubo::ToggleSwitchEveryPlay::animator);
    type.operation("OnToggleValueChanged", &zubo::ToggleSwitchEveryPlay::OnToggleValueChanged);
    type.operation("ToggleEnabled", &zubo::ToggleSwitchEveryPlay::ToggleEnabled);
}
