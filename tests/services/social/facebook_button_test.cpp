/*
 * Checks that the login button writes its caption on the first frame, when its screen is enabled
 * and after a press.
 */
#include "services/social/facebook_manager.h"

#include "core/screens/flow_fixture.h"

namespace zubo {
namespace {

class LoginButton : public flow_test::FlowTest {};

TEST_F(LoginButton, KeepsItsCaptionAndHandsItsPressToTheSwitchersManager) {
    switcher().showScreenNow("MAIN", false);
    ScreenControl* screen = open("MAIN");
    ASSERT_TRUE(screen);
    ASSERT_TRUE(switcher().facebookManager);
    engine::Object& object = world.create("Login");
    auto& login = object.add<FacebookButton>();
    // The screen, button and text are wired before the first frame runs.
    login.screenControl = screen;
    login.button = &object.add<engine::Button>();
    login.buttonText = &object.add<engine::Text>();
    frame();
    EXPECT_EQ(login.buttonText->text(), "FB Login");

    // Overwriting the caption first means the next check passes only if the event writes it again.
    login.buttonText->setText("changed");
    screen->OnScreenEnabled.raise();
    EXPECT_EQ(login.buttonText->text(), "FB Login");

    login.buttonText->setText("changed");
    login.button->onClick.raise();
    EXPECT_EQ(login.buttonText->text(), "FB Login");
    EXPECT_FALSE(FacebookManager::isFacebookLoggedIn());
}

} // namespace
} // namespace zubo
