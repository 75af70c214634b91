/*
 * Connects a login button to its screen control: a press is passed on with the button itself, and
 * the manager's handler does nothing with it. The caption is written at start, after each press
 * and whenever the screen is enabled.
 */
#include "services/social/facebook_manager.h"

#include "core/screens/screen_control.h"
#include "engine/scene/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/widgets.h"

namespace zubo {

ENGINE_TYPE(FacebookManager, engine::Component) {
    type.field("button", &FacebookManager::button);
}

ENGINE_TYPE(FacebookButton, engine::Component) {
    type.field("screenControl", &FacebookButton::screenControl);
    type.field("button", &FacebookButton::button);
    type.field("buttonText", &FacebookButton::buttonText);
}

void FacebookManager::facebookButtonPress(FacebookButton&) {}

void FacebookButton::start() {
    // Each reference is optional; a button left unset in the data just skips its part.
    if (button) button->onClick.add(*this, [this] { onPress(); });
    setCaption();
    if (screenControl) screenControl->OnScreenEnabled.add(*this, [this] { setCaption(); });
}

void FacebookButton::destroy() {
    if (button) button->onClick.removeAll();
}

void FacebookButton::onPress() {
    if (screenControl) screenControl->facebookButtonPress(*this);
    setCaption();
}

void FacebookButton::setCaption() {
    if (buttonText) buttonText->setText(CAPTION);
}

} // namespace zubo
