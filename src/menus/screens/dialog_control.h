#pragma once
// The message box: a caption with OK, OK and Cancel, or a spinner. The switcher makes it over the open
// screens; a button runs its callback and then has the current screen shown again, which closes the box.

#include "core/screens/screen_control.h"
#include "menus/screens/dialog_type.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class RectTransform;
class Text;
} // namespace engine

namespace zubo {

class DialogControl : public ScreenControl {
public:
    using DIALOG_TYPE = zubo::DIALOG_TYPE;
    using OnActionDelegate = std::function<void(DialogControl&)>;

    engine::Ref<engine::Text> textField;
    engine::Ref<engine::Button> okButton;
    engine::Ref<engine::Button> cancelButton;
    /// The spinner shown while something is in progress.
    engine::Ref<engine::RectTransform> progressBar;
    /// Set in templates; the box covers the screens beneath it whatever it says.
    bool overlays = false;
    OnActionDelegate OnTapOkButton;
    OnActionDelegate OnTapCancelButton;
    DIALOG_TYPE type = DIALOG_TYPE::OK_CANCEL;

    void show(CanvasSwitcher* switcher, DIALOG_TYPE type, std::string caption, OnActionDelegate onOk,
              OnActionDelegate onCancel);
    void onOk();
    void onCancel();

    /// Turns the spinner once a real second, clockwise, also while the game is paused.
    void frame() override;

private:
    void answer(const OnActionDelegate& callback);
};

} // namespace zubo
