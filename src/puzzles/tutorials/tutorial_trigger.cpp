/*
 * Sets the starting state shared by the whole game: controls and all three buttons allowed,
 * tutorial highlight off.
 */
#include "puzzles/tutorials/tutorial_trigger.h"

namespace zubo {

engine::Global<bool> TutorialTrigger::showContols{true};
engine::Global<bool> TutorialTrigger::showMoveLeftButton{true};
engine::Global<bool> TutorialTrigger::showMoveRightButton{true};
engine::Global<bool> TutorialTrigger::showJumpButtonButton{true};
engine::Global<bool> TutorialTrigger::tutorialMode{false};

} // namespace zubo
