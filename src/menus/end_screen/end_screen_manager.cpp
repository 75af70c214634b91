/*
 * Runs the end screen: start picks the worldwide widgets, frame keeps something selected, and the
 * click handlers leave, open pages or share. Sharing is a chain of routines spread over several
 * frames: ClickShare locks the buttons, shareRoutine waits, and captureRoutine hides the widgets,
 * reads the frame, shares a centred square of it and unlocks the buttons. ShowButtons switches
 * whole objects on and off, while EnableButtons only decides whether visible buttons respond. Both
 * rely on the references that start fills in.
 */
#include "menus/end_screen/end_screen_manager.h"

#include "core/screens/canvas_switcher.h"
#include "engine/base/log.h"
#include "engine/host/host.h"
#include "engine/input/pointer_events.h"
#include "engine/render/graphics.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/widgets.h"
#include "hero/camera/black_cam.h"
#include "services/browser/web_browser.h"
#include "services/screenshot/screenshot.h"
#include "services/service_settings.h"

#include <algorithm>

namespace zubo {

ENGINE_TYPE(EndScreenManager, engine::Component) {
    type.field("subscribeButtonWw", &EndScreenManager::subscribeButtonWw);
    type.field("shareButtonWw", &EndScreenManager::shareButtonWw);
    type.field("mainMenuButtonWw", &EndScreenManager::mainMenuButtonWw);
    type.field("mainTextWw", &EndScreenManager::mainTextWw);
    type.field("subscribeButtonCh", &EndScreenManager::subscribeButtonCh);
    type.field("shareButtonCh", &EndScreenManager::shareButtonCh);
    type.field("mainMenuButtonCh", &EndScreenManager::mainMenuButtonCh);
    type.field("mainTextCh", &EndScreenManager::mainTextCh);
    type.field("endScreenRoot", &EndScreenManager::endScreenRoot);
    type.field("defaultSelection", &EndScreenManager::defaultSelection);
    type.operation("ClickMainMenu", &EndScreenManager::ClickMainMenu);
    type.operation("ClickSubscribe", &EndScreenManager::ClickSubscribe);
    type.operation("ClickSupport", &EndScreenManager::ClickSupport);
    type.operation("ClickShare", &EndScreenManager::ClickShare);
    type.operation("ShowButtons", &EndScreenManager::ShowButtons);
    type.operation("EnableButtons", &EndScreenManager::EnableButtons);
}

namespace {

constexpr const char* worldwideShareWords = "I just finished Zubotale! #selfie #zubotale Play Zubotale! ";

} // namespace

std::string EndScreenManager::worldwideShareText() {
    return worldwideShareWords + ServiceSettings::get().link("storeShort");
}

void EndScreenManager::start() {
    BlackCam::setVisible(false);
    subscribeButton = subscribeButtonWw;
    shareButton = shareButtonWw;
    mainMenuButton = mainMenuButtonWw;
    mainText = mainTextWw;
    // References left empty are skipped; for the others the whole object goes, not just the
    // component.
    for (engine::Component* regional : std::initializer_list<engine::Component*>{
             subscribeButtonCh.get(), shareButtonCh.get(), mainMenuButtonCh.get(), mainTextCh.get()})
        if (regional) engine::destroy(&regional->object());
    // Has to be set before ShowButtons, which reads it to decide whether the subscribe button
    // appears.
    subscribePage = ServiceSettings::get().link("subscribe");
    zuboShareText = worldwideShareText();
    ShowButtons(true);
    // Replaces whatever default was authored. Unlike the subscribe button, this one does not
    // depend on a configured link.
    defaultSelection.reset(&mainMenuButton->object());
    endScreenRoot->setActive(false);
}

void EndScreenManager::frame() {
    auto& events = world().module<engine::PointerEvents>();
    bool rootActive = endScreenRoot->activeInHierarchy();
    engine::Object* selected = events.selected();
    // True only in the first frame the root is active after being inactive, so the default is
    // forced once and the player can then move the selection freely. The other two conditions
    // below replace a selection that was lost or hidden, as when ShowButtons switches off the
    // selected button for the picture.
    bool rootAppeared = rootActive && !endScreenRootWasActive;
    if (rootAppeared || !selected || !selected->activeInHierarchy())
        events.setSelected(defaultSelection.get());
    endScreenRootWasActive = rootActive;
}

// Buttons -----------------------------------------------------------------------------------------------

void EndScreenManager::ClickMainMenu() {
    // Undoes the hiding done in start before the menu comes up.
    BlackCam::setVisible(true);
    CanvasSwitcher::instance()->showMainMenu();
}

void EndScreenManager::ClickSubscribe() {
    WebBrowser::current().open(subscribePage);
}

void EndScreenManager::ClickSupport() {
    WebBrowser::current().open(ServiceSettings::get().link("forum"));
}

void EndScreenManager::ClickShare() {
    // Stays locked until the end of captureRoutine, so a second click cannot start another share
    // meanwhile.
    EnableButtons(false);
    run(shareRoutine());
}

void EndScreenManager::ShowButtons(bool value) {
    mainMenuButton->object().setActive(value);
    // A deployment without a subscribe page has nothing for the button to open.
    subscribeButton->object().setActive(value && !subscribePage.empty());
    shareButton->object().setActive(value);
    mainText->object().setActive(value);
}

void EndScreenManager::EnableButtons(bool value) {
    mainMenuButton->interactable = value;
    subscribeButton->interactable = value;
    shareButton->interactable = value;
}

// Sharing -----------------------------------------------------------------------------------------------

engine::Routine EndScreenManager::shareRoutine() {
    for (int i = 0; i < 2; ++i) {
        engine::Wait frameEnd = engine::endOfFrame();
        co_await frameEnd;
    }
    // The text is a by-value parameter, so the routine keeps its own copy across its waits.
    engine::Routine capture = captureRoutine(zuboShareText);
    co_await capture;
}

engine::Routine EndScreenManager::captureRoutine(std::string text) {
    // The picture shows the closing picture alone.
    ShowButtons(false);
    // The capture reads a rendered frame, so the hidden widgets must first be gone from one;
    // reading at once could still catch them.
    for (int i = 0; i < 2; ++i) {
        engine::Wait frameEnd = engine::endOfFrame();
        co_await frameEnd;
    }
    std::shared_ptr<engine::Texture> picture = captureSquare();
    // Brought back before the share, but still not interactable until the share has returned.
    ShowButtons(true);
    // Without a picture the words are still shared.
    share(text, picture.get());
    // The way home must never stay locked, whatever became of the share.
    EnableButtons(true);
}

std::shared_ptr<engine::Texture> EndScreenManager::captureSquare() {
    auto* graphics = engine::world().findModule<engine::Graphics>();
    std::shared_ptr<engine::Texture> frame = graphics ? graphics->capture() : nullptr;
    // A missing graphics module, a failed capture and an empty picture all end the same way: a
    // warning and a null picture, which the caller passes on.
    if (!frame || frame->pixels().empty()) {
        engine::log::warning("EndScreenManager: the screen could not be read");
        return nullptr;
    }
    return centredSquare(*frame);
}

std::shared_ptr<engine::Texture> EndScreenManager::centredSquare(const engine::Texture& frame) {
    // Also a square on a screen taller than wide, where one of the screen's height would not fit.
    int side = std::min(frame.width(), frame.height());
    // A 1920 x 1080 frame gives side 1080, left 420 and top 0; a 1080 x 1920 one gives left 0 and
    // top 420. When the difference is odd, the division rounds down and the spare column or row is
    // cut from the far edge.
    int left = (frame.width() - side) / 2;
    int top = (frame.height() - side) / 2;
    std::vector<uint32_t> pixels(size_t(side) * size_t(side));
    // Pixels lie row after row, one value each, so a source row starts at (top + y) * width +
    // left. In the 1920 x 1080 case, row 0 starts at index 420 and row 1 at 2340.
    for (int y = 0; y < side; ++y)
        std::copy_n(frame.pixels().begin() + ptrdiff_t((top + y) * frame.width() + left), side,
                    pixels.begin() + ptrdiff_t(y * side));
    return std::make_shared<engine::Texture>(side, side, pixels);
}

void EndScreenManager::share(const std::string& text, const engine::Texture* picture) {
    std::string location = (engine::world().host().dataFolder() / Screenshot::FILE_NAME).string();
    // An exception leaving here would end captureRoutine before it unlocks the buttons.
    try {
        Screenshot::ShareImage(text, picture, location);
    } catch (const std::exception& e) {
        engine::log::warning("EndScreenManager: the share failed: {}", e.what());
    }
}

} // namespace zubo
