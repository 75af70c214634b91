/*
 * Changes the shared player cursor on behalf of gamepad sources: placing, moving and fading it,
 * and tying its visibility to the game screen. A source should call claimFrame first and move the
 * cursor only if it returns true, since the move itself does not check.
 */
#include "hero/input/gamepad_pointer.h"

#include "core/save/save_manager.h"
#include "core/screens/canvas_switcher.h"
#include "engine/base/global.h"
#include "engine/base/mathf.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "hero/input/player_cursor.h"

#include <algorithm>

namespace zubo {

namespace {
// Starts at -1 so that frame 0 can be claimed too.
engine::Global<int64_t> movedInFrame{-1};
} // namespace

bool GamepadPointer::claimFrame() {
    int64_t frame = engine::world().time().frameCount;
    if (movedInFrame == frame) return false;
    movedInFrame = frame;
    return true;
}

glm::vec2 GamepadPointer::screenSize() {
    return glm::vec2(engine::input().screenSize());
}

float GamepadPointer::speed() {
    return SaveManager::data().settings.cursorSensitivity;
}

void GamepadPointer::showWithGame() {
    PlayerCursor::active = CanvasSwitcher::isGame();
}

void GamepadPointer::centre() {
    PlayerCursor::active = true;
    PlayerCursor::position = screenSize() / 2.0f;
    PlayerCursor::alpha = 1;
    PlayerCursor::dotted = false;
    PlayerCursor::cursorDown = false;
}

void GamepadPointer::move(glm::vec2 d) {
    glm::vec2 screen = screenSize();
    glm::vec2 p = PlayerCursor::position;
    float s = speed();
    PlayerCursor::position = glm::vec2(engine::mathf::clamp(p.x + s * d.x, 0.0f, screen.x),
                                       engine::mathf::clamp(p.y + s * d.y, 0.0f, screen.y));
}

void GamepadPointer::fade(float target, float rate) {
    float a = PlayerCursor::alpha;
    // Capping the factor at 1 keeps a long frame from overshooting. From 0 toward 1 at rate 5, a
    // 0.1 second frame gives 0.5.
    PlayerCursor::alpha = a + (target - a) * std::min(1.0f, rate * engine::world().time().unscaledDeltaTime);
}

} // namespace zubo
