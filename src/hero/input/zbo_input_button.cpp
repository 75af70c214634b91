#include "hero/input/zbo_input_button.h"

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "puzzles/tutorials/tutorial_trigger.h"

#include <algorithm>

namespace zubo {

namespace {
/// How fast the tutorial highlight fades in and out, per second of real time.
constexpr float tutorialFadeRate = 5;
} // namespace

engine::Global<int> ZBOInputButton::holdingInputs{0};

unsigned ZBOInputButton::pointerEvents() const {
    return Selectable::pointerEvents() | Down | Up | Enter | Exit;
}

void ZBOInputButton::pointerDown(const engine::PointerPtr& e) {
    Selectable::pointerDown(e);
    // A hidden control takes no presses.
    if (!interactableNow()) return;
    pressTaken_ = true;
    ++holdingInputs.get();
    _holdingInput = true;
    if (auto press = onPress) press(e);
}

void ZBOInputButton::pointerUp(const engine::PointerPtr& e) {
    Selectable::pointerUp(e);
    // The release of a press the hidden control ignored is ignored with it.
    if (!pressTaken_) return;
    pressTaken_ = false;
    --holdingInputs.get();
    _holdingInput = false;
    if (auto release = onRelease) release(e);
}

void ZBOInputButton::pointerEnter(const engine::PointerPtr& e) {
    Selectable::pointerEnter(e);
    if (holdingInputs > 0) _holdingInput = true;
}

void ZBOInputButton::pointerExit(const engine::PointerPtr& e) {
    Selectable::pointerExit(e);
    if (holdingInputs > 0) _holdingInput = false;
}

void ZBOInputButton::enable() {
    Selectable::enable();
    if (inverseGraphics) inverseGraphics->colour = {1, 1, 1, 0};
    holdingInputs = 0;
}

void ZBOInputButton::disable() {
    Selectable::disable();
    holdingInputs = 0;
}

void ZBOInputButton::frame() {
    Selectable::frame();
    // A release that never arrived must not leave him walking; a held mouse button counts as a touch, or a
    // mouse could never hold a move button.
    engine::Input& input = engine::input();
    if (input.touchCount() == 0 && !input.mouseHeld(0)) {
        holdingInputs = 0;
        _holdingInput = false;
        pressTaken_ = false;
    }
    fadeTutorialHighlight();
}

void ZBOInputButton::fadeTutorialHighlight() {
    if (!inverseGraphics) return;
    float target = interactable && TutorialTrigger::tutorialMode ? 1.0f : 0.0f;
    float t = std::clamp(tutorialFadeRate * world().time().unscaledDeltaTime, 0.0f, 1.0f);
    glm::vec4& colour = inverseGraphics->colour;
    colour = colour + (glm::vec4(1, 1, 1, target) - colour) * t;
}

ENGINE_TYPE(ZBOInputButton, engine::Selectable) {
    type.field("inverseGraphics", &ZBOInputButton::inverseGraphics);
}

} // namespace zubo
