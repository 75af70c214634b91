#pragma once
// What the tutorials allow of the on-screen controls: whether they may be shown and used at all, each of
// the three buttons, and whether the buttons glow with their tutorial highlight.

#include "engine/base/global.h"

namespace zubo {

class TutorialTrigger {
public:
    static engine::Global<bool> showContols;
    static engine::Global<bool> showMoveLeftButton;
    static engine::Global<bool> showMoveRightButton;
    static engine::Global<bool> showJumpButtonButton;
    static engine::Global<bool> tutorialMode;
};

} // namespace zubo
