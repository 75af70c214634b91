/*
 * Gives the settings rows their shared scrolling and the helpers for linking controls. A row first
 * builds its links with between, then writes the chosen sides into a control with wire.
 */
#include "menus/options/settings_module.h"

#include "menus/options/settings_module_manager.h"
#include "menus/scroller/scroll_rect_ex.h"

namespace zubo {

ENGINE_TYPE(SettingsModule, engine::Component) {
    type.field("moduleManager", &SettingsModule::moduleManager);
    type.field("selectOnUp", &SettingsModule::selectOnUp);
    type.field("selectOnDown", &SettingsModule::selectOnDown);
    type.operation("Scroll", &SettingsModule::Scroll);
}

void SettingsModule::Scroll(engine::RectTransform* control) {
    moduleManager->scrollRect->ScrollToVertical(control);
}

// Sides outside the mask keep the control's present links, as do its other navigation settings.
void SettingsModule::wire(engine::Selectable& control, const engine::Navigation& with, unsigned sides) {
    engine::Navigation nav = control.navigation;
    if (sides & Up) nav.up = with.up;
    if (sides & Down) nav.down = with.down;
    if (sides & Left) nav.left = with.left;
    if (sides & Right) nav.right = with.right;
    control.navigation = nav;
}

// `with` is a copy, so the caller's links stay unchanged from one control to the next. A missing
// neighbour leaves that side as it came in.
engine::Navigation SettingsModule::between(engine::Navigation with, engine::Selectable* left,
                                           engine::Selectable* right) {
    if (left) with.left.reset(&left->object());
    if (right) with.right.reset(&right->object());
    return with;
}

} // namespace zubo
