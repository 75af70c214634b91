#pragma once
// The social-login pieces of the menus. No social service is offered, so nobody is ever logged in and a
// press of the login button reaches the manager and ends there.

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace zubo {

class ScreenControl;
class FacebookButton;

/// The screen switcher's social-login manager.
class FacebookManager : public engine::Component {
public:
    engine::Ref<FacebookButton> button;

    static bool isFacebookLoggedIn() { return false; }
    void facebookButtonPress(FacebookButton& buttonFB);
};

/// A login button on a screen: its caption reads "FB Login", set again whenever the screen shows.
class FacebookButton : public engine::Component {
public:
    static constexpr const char* CAPTION = "FB Login";

    engine::Ref<ScreenControl> screenControl;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> buttonText;

    void start() override;
    void destroy() override;

private:
    void onPress();
    void setCaption();
};

} // namespace zubo
