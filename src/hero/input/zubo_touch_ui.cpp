/*
 * Lends one set of three buttons to the heroes' touch sources and takes them back when a source is
 * disabled. Waking serves the sources already registered, then subscribes to the input events for
 * later ones. Every frame the buttons' `interactable` flags are worked out afresh from the
 * tutorial flags and the joystick count, so a value written to them elsewhere does not last.
 */
#include "hero/input/zubo_touch_ui.h"

#include "core/scene/scene_manager.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/ref_codec.h"
#include "hero/controller/zbo_character_controller.h"
#include "hero/input/zbo_input_button.h"
#include "hero/input/zbo_touch_input.h"
#include "puzzles/tutorials/tutorial_trigger.h"

#include <algorithm>
#include <vector>

namespace zubo {

ENGINE_TYPE(ZuboTouchUI, engine::Component) {
    type.field("moveLeftButton", &ZuboTouchUI::moveLeftButton);
    type.field("moveRightButton", &ZuboTouchUI::moveRightButton);
    type.field("jumpButton", &ZuboTouchUI::jumpButton);
    type.operation("UpdateControlls", &ZuboTouchUI::UpdateControlls);
}

namespace {

/// The touch sources of the registered heroes, the one in play last: the jump button keeps one pair of
/// handlers, and the hero who is active and in control must hold them.
std::vector<ZBOTouchInput*> touchSourcesInPlayLast() {
    std::vector<ZBOTouchInput*> sources;
    if (const auto* players = SceneManager::GetPlayers())
        for (const engine::Ref<engine::Component>& player : *players)
            if (auto* hero = dynamic_cast<ZBOCharacterController*>(player.get()))
                if (ZBOTouchInput* source = hero->GetInput<ZBOTouchInput>()) sources.push_back(source);
    // The partition moves sources that pass the test to the front, hence the negation. With heroes
    // A in play and B and C not, A, B, C becomes B, C, A, and A registers its jump handlers last.
    std::stable_partition(sources.begin(), sources.end(), [](ZBOTouchInput* source) {
        ZBOCharacterController& hero = *source->characterController;
        return !(hero.object().activeInHierarchy() && hero.inputControled());
    });
    return sources;
}

} // namespace

void ZuboTouchUI::wake() {
    // The controls are rebuilt on every resume: whoever is riding, the hero or his vehicle, gets them.
    for (ZBOTouchInput* source : touchSourcesInPlayLast())
        handButtonsTo(*source);
    // The loop above covers heroes already registered; these listeners cover sources that are
    // enabled or disabled from now on.
    SceneManager::OnInputEnabled().add(
        *this, [this](ZBOCharacterController* hero, ZBOInput* source) { OnInputAdded(hero, source); });
    SceneManager::OnInputDisabled().add(
        *this, [this](ZBOCharacterController* hero, ZBOInput* source) { OnInputRemoved(hero, source); });
}

void ZuboTouchUI::handButtonsTo(ZBOTouchInput& source) {
    source.moveLeftButton = moveLeftButton;
    source.moveRightButton = moveRightButton;
    source.jumpButton = jumpButton;
    // Comes after the assignments, because RegisterDelegates works on the source's own
    // `jumpButton` and returns at once while that is empty.
    source.RegisterDelegates();
}

void ZuboTouchUI::OnInputAdded(ZBOCharacterController*, ZBOInput* source) {
    // Sources set this field before they announce themselves. TOUCH is also its default value, so
    // the cast below still has to confirm the class.
    if (source->inputType != ZBOInputType::TOUCH) return;
    engine::log::message("ZuboTouchUI OnInputAdded");
    if (auto* touch = dynamic_cast<ZBOTouchInput*>(source)) handButtonsTo(*touch);
}

void ZuboTouchUI::OnInputRemoved(ZBOCharacterController*, ZBOInput* source) {
    if (source->inputType != ZBOInputType::TOUCH) return;
    auto* touch = dynamic_cast<ZBOTouchInput*>(source);
    if (!touch) return;
    // Must precede the resets: the handlers are reached through `jumpButton`, and once that is
    // empty they would stay on the button.
    touch->UnregisterDelegates();
    touch->moveLeftButton.reset();
    touch->moveRightButton.reset();
    touch->jumpButton.reset();
}

void ZuboTouchUI::frame() {
    UpdateControlls();
}

void ZuboTouchUI::UpdateControlls() {
    // One connected joystick turns all three buttons off whatever the tutorial says. With none,
    // and `showContols` set, each button follows its own flag.
    const bool shown = TutorialTrigger::showContols && ZBOCharacterController::CountJoysticks() == 0;
    auto show = [shown](engine::Ref<ZBOInputButton>& button, bool allowed) {
        if (button) button->interactable = shown && allowed;
    };
    show(moveLeftButton, TutorialTrigger::showMoveLeftButton);
    show(moveRightButton, TutorialTrigger::showMoveRightButton);
    show(jumpButton, TutorialTrigger::showJumpButtonButton);
}

} // namespace zubo
