/*
 * Turns a "Back" press into the back button's click by raising its onClick event directly.
 */
#include "menus/screens/button_escape.h"

#include "engine/ui/widgets.h"

namespace zubo {

ENGINE_TYPE(ButtonEscape, engine::Component) {
    type.field("backButton", &ButtonEscape::backButton);
    type.operation("invokePress", &ButtonEscape::invokePress);
}

void ButtonEscape::invokePress() {
    backButton->onClick.raise();
}

} // namespace zubo
