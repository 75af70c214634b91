#pragma once
// The back button of a screen. "Back" reaches it only through its screen: the switcher hands the press to
// the top screen, whose `escapePressed` calls `invokePress`. So one press clicks one button once, and a
// screen hidden under a message box does not react.

#include "engine/scene/component.h"

namespace engine {
class Button;
}

namespace zubo {

class ButtonEscape : public engine::Component {
public:
    engine::Ref<engine::Button> backButton;

    /// Fires the button's click as a real click would, whether or not it is interactable.
    void invokePress();
};

} // namespace zubo
