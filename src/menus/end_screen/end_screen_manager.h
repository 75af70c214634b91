#pragma once
// The screen after the last level: a closing picture and text, and the way home, the subscribe page and a
// share of a square picture of the screen. Two sets of buttons are authored, one for the worldwide release
// and one for the regional; the worldwide one is used and the other removed.

#include "engine/base/routine.h"
#include "engine/scene/component.h"

#include <memory>
#include <string>

namespace engine {
class Button;
class Text;
class Texture;
} // namespace engine

namespace zubo {

class EndScreenManager : public engine::Component {
public:
    engine::Ref<engine::Button> subscribeButtonWw, shareButtonWw, mainMenuButtonWw;
    engine::Ref<engine::Text> mainTextWw;
    engine::Ref<engine::Button> subscribeButtonCh, shareButtonCh, mainMenuButtonCh;
    engine::Ref<engine::Text> mainTextCh;
    /// The set in use.
    engine::Ref<engine::Button> subscribeButton, shareButton, mainMenuButton;
    engine::Ref<engine::Text> mainText;
    std::string subscribePage;
    std::string zuboShareText;
    /// The visible content: off at start, switched on again by the screen's own animation.
    engine::Ref<engine::Object> endScreenRoot;
    bool endScreenRootWasActive = false;
    /// What the gamepad selects when nothing is.
    engine::Ref<engine::Object> defaultSelection;

    /// "I just finished Zubotale! #selfie #zubotale Play Zubotale! " and the store's short link.
    static std::string worldwideShareText();
    /// The centred square of a picture, as large as fits.
    static std::shared_ptr<engine::Texture> centredSquare(const engine::Texture& frame);

    void ClickMainMenu();
    void ClickSubscribe();
    void ClickSupport();
    void ClickShare();
    void ShowButtons(bool value);
    void EnableButtons(bool value);

    void start() override;
    void frame() override;

private:
    engine::Routine shareRoutine();
    engine::Routine captureRoutine(std::string text);
    /// The centred square of the rendered frame; null when the frame cannot be read.
    static std::shared_ptr<engine::Texture> captureSquare();
    /// Logs a failed share: the screen must go on either way.
    static void share(const std::string& text, const engine::Texture* picture);
};

} // namespace zubo
