#pragma once
// Switches debug mode on for the rest of the run after an unbroken series of quick taps on the menu button
// that carries it, then rebuilds the menu so that it offers the hidden levels.

#include "engine/scene/component.h"

namespace zubo {

class ButtonDebugMode : public engine::Component {
public:
    /// Taps after the first that switch it on (the sixth tap of a series, by default).
    float tapCount = 5;
    /// Longest pause between two taps of a series, in real seconds.
    float tapDuration = 1;
    float lastTime = 0; ///< real time of the last tap
    int lastTapCount = 0;

    /// Bound to the button's click.
    void Click();

private:
    static engine::Routine showHiddenLevels();
};

} // namespace zubo
