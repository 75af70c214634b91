#pragma once
// The screen after a death in the challenge: the picture taken as the hero died, a restart of the run from
// the first level, the way home, and one continue of the run by sharing that picture.

#include "engine/base/global.h"
#include "engine/scene/component.h"

#include <string>

namespace engine {
class Button;
class RawImage;
} // namespace engine

namespace zubo {

class CanvasControl;
class DialogControl;

class CanvasDeathScreen : public engine::Component {
public:
    /// This screen's own screen component.
    engine::Ref<CanvasControl> canvasControl;
    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::Button> restartButton;
    engine::Ref<engine::Button> homeButton;
    /// Shows the picture of the death.
    engine::Ref<engine::RawImage> thumbnail;
    static engine::Global<bool> continueGameInProgress;
    engine::Ref<DialogControl> progressBar;

    /// Links the buttons for the gamepad, around the continue button when it is offered.
    void UpdateNavigation();
    void ContinueGame();
    void OnShareCompleted(bool success, std::string message);
    void RestartGame();

    void enable() override;

private:
    bool continueOffered() const;
    void showThumbnail();
};

} // namespace zubo
