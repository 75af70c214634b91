/*
 * Sets up one message box for each of its three types and passes the player's answer to the
 * caller's callback. Each show rewrites the buttons, the caption and both callbacks, so the same
 * box can be used again. An answer runs its callback first and then has the switcher show its
 * current screen. While the progress type is up, frame turns the spinner.
 */
#include "menus/screens/dialog_control.h"

#include "core/screens/canvas_switcher.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/widgets.h"
#include "menus/screens/button_escape.h"
#include "menus/widgets/select_ui_element.h"

#include <glm/gtc/quaternion.hpp>

namespace zubo {

ENGINE_TYPE(DialogControl, ScreenControl) {
    type.field("textField", &DialogControl::textField);
    type.field("okButton", &DialogControl::okButton);
    type.field("cancelButton", &DialogControl::cancelButton);
    type.field("progressBar", &DialogControl::progressBar);
    type.field("overlays", &DialogControl::overlays);
    type.field("type", &DialogControl::type);
    type.operation("onOk", &DialogControl::onOk);
    type.operation("onCancel", &DialogControl::onCancel);
}

namespace {

constexpr float spinnerDegreesPerSecond = -360; // clockwise

// Gives the name for the log line; a value without an entry yields "?", so the message is still
// written.
std::string_view nameOf(DIALOG_TYPE type) {
    for (auto& [name, value] : enumNames(type))
        if (value == type) return name;
    return "?";
}

} // namespace

void DialogControl::show(CanvasSwitcher* switcher, DIALOG_TYPE type, std::string caption,
                         OnActionDelegate onOk, OnActionDelegate onCancel) {
    engine::log::message("Show Dialog type: {}, caption: {}", nameOf(type), caption);
    this->type = type;
    // Everything is switched off first, so each case below turns on just what its type needs and
    // nothing remains from an earlier show.
    okButton->object().setActive(false);
    cancelButton->object().setActive(false);
    progressBar->object().setActive(false);
    // The keys and a gamepad start on Cancel where there is one, so that a stray press changes nothing.
    switch (type) {
    case DIALOG_TYPE::OK_CANCEL:
        okButton->object().setActive(true);
        cancelButton->object().setActive(true);
        SelectUIElement::Select(cancelButton.get());
        break;
    case DIALOG_TYPE::OK:
        okButton->object().setActive(true);
        SelectUIElement::Select(okButton.get());
        break;
    case DIALOG_TYPE::PROGRESS:
        // Nothing to answer, so nothing for "Back" to press.
        escapeButton.reset();
        progressBar->object().setActive(true);
        break;
    }
    textField->setText(std::move(caption));
    canvas->setVisible(true);
    this->switcher.reset(switcher);
    // Both are replaced even when empty, so a callback from an earlier show cannot run for this
    // one.
    OnTapOkButton = std::move(onOk);
    OnTapCancelButton = std::move(onCancel);
}

void DialogControl::onOk() {
    answer(OnTapOkButton);
}

void DialogControl::onCancel() {
    answer(OnTapCancelButton);
}

void DialogControl::answer(const OnActionDelegate& callback) {
    // A copy: the callback may replace the box's callbacks or close it.
    if (OnActionDelegate call = callback) call(*this);
    // Also reached with an empty callback: a box shown with {} for both, like the one for a
    // missing connection, needs no code to be dismissed.
    switcher->showCurrentScreen(false);
}

void DialogControl::frame() {
    // Skips the work while the spinner or a parent of it is inactive.
    if (!progressBar || !progressBar->object().activeInHierarchy()) return;
    // The angle comes from the real time and not from a sum of steps, so it keeps turning at time
    // scale 0 and does not depend on the frame rate. At 0.25 seconds it is -90 degrees, at 1.5
    // seconds -540, which looks like half a turn.
    float degrees = float(time().realtimeSinceStartup) * spinnerDegreesPerSecond;
    progressBar->transform().setLocalRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)));
}

} // namespace zubo
