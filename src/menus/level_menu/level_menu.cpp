/*
 * Builds the icons and pages of the level menu from the game catalogue and drives the circle mask
 * that hides and reveals them. `wake` closes the mask, fills both page lists by index, lays the
 * pages out and queues the first jump. `start` then links the focus paths and, after a delay,
 * opens the mask and selects a button. One tween serves the openings and closings, so `FadeIn` and
 * `FadeOut` set it up anew before they play it. Each frame replaces a selection that was lost, and
 * `destroy` repeats the indexing of `wake` to give the icon pictures back.
 */
#include "menus/level_menu/level_menu.h"

#include "core/catalogue/game_asset.h"
#include "core/catalogue/level_asset.h"
#include "core/scene/scene_manager.h"
#include "core/screens/canvas_switcher.h"
#include "engine/animation/animator.h"
#include "engine/input/pointer_events.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets.h"
#include "hero/camera/black_cam.h"
#include "hero/input/player_input.h"
#include "hero/input/zbo_apple_tv_input.h"
#include "menus/level_menu/drum_indicator.h"
#include "menus/level_menu/level_button.h"
#include "menus/level_menu/level_screen.h"
#include "menus/level_menu/menu_resources.h"
#include "menus/screens/canvas_control.h"
#include "menus/scroller/drum_scroller.h"
#include "menus/widgets/circle_mask_ui.h"
#include "menus/widgets/select_ui_element.h"
#include "services/achievements/achievements_service.h"

#include <algorithm>

namespace zubo {

// `levelButtons`, `levelScreens` and `circleMaskTween` are not registered here, because `wake`
// builds them at run time.
ENGINE_TYPE(LevelMenu, engine::Component) {
    type.field("canvasControl", &LevelMenu::canvasControl);
    type.field("levelIconButtonPrefab", &LevelMenu::levelIconButtonPrefab);
    type.field("challengeScreenPrefab", &LevelMenu::challengeScreenPrefab);
    type.field("levelScreenPrefab", &LevelMenu::levelScreenPrefab);
    type.field("levelIconHolder", &LevelMenu::levelIconHolder);
    type.field("levelScreenHolder", &LevelMenu::levelScreenHolder);
    type.field("levelScreenScroll", &LevelMenu::levelScreenScroll);
    type.field("drumIndicator", &LevelMenu::drumIndicator);
    type.field("circleMask", &LevelMenu::circleMask);
    type.field("challengeIcon", &LevelMenu::challengeIcon);
    type.field("settingsButton", &LevelMenu::settingsButton);
    type.field("usersButton", &LevelMenu::usersButton);
    type.field("blockScreen", &LevelMenu::blockScreen);
    type.field("zuboSleepingAnimator", &LevelMenu::zuboSleepingAnimator);
    type.operation("showBlocker", &LevelMenu::showBlocker);
    type.operation("hideBlocker", &LevelMenu::hideBlocker);
    type.operation("CreateChallengeScreen", &LevelMenu::CreateChallengeScreen);
    type.operation("UpdateCanvas", &LevelMenu::UpdateCanvas);
    type.operation("UpdateScroller", &LevelMenu::UpdateScroller);
    type.operation("UpdateNavigation", &LevelMenu::UpdateNavigation);
}

// Read in `wake` and `destroy` here and by `MenuBackgroundMixer::InitBackgrounds`. It shifts
// levels against pages by one, so it has to keep its value for as long as a menu lives.
engine::Global<bool> LevelMenu::showChallengeScreen{true};

// `wake` sizes both page lists with this number and builds no page when it is 0. A catalogue of 6
// levels gives 7.
int LevelMenu::totalScreens() const {
    GameAsset* game = GameAsset::Instance();
    if (!game || game->levels.empty()) return 0;
    return int(game->levels.size()) + 1;
}

// The scroller's current index doubles as the index into the list, which works because icons and
// pages are stored by page number.
LevelButton* LevelMenu::GetSelectedLevelButton() {
    return engine::at(levelButtons, levelScreenScroll->currentIndex()).get();
}

LevelScreen* LevelMenu::GetSelectedLevelScreen() {
    return engine::at(levelScreens, levelScreenScroll->currentIndex()).get();
}

// Building ----------------------------------------------------------------------------------------------

void LevelMenu::wake() {
    handOverStatisticsPage();
    blockScreen->setActive(false);
    // The mask has to be closed before the splash screen goes, or the menu would be seen while it
    // is still being built.
    circleMask->setEnabled(true);
    circleMask->setProgress(0);
    // The menu is up: the start-up initialiser has done its work.
    if (CanvasSwitcher* switcher = CanvasSwitcher::instance()) switcher->processDestroySplashscreen();
    createMaskTween();

    size_t pages = size_t(totalScreens());
    // The slots must exist before anything is built, since `addIcon` and `addPage` write by index
    // instead of appending.
    levelButtons.assign(pages, {});
    levelScreens.assign(pages, {});
    GameAsset* game = GameAsset::Instance();
    if (pages > 0) {
        if (showChallengeScreen) CreateChallengeScreen();
        int first = showChallengeScreen ? 1 : 0;
        for (size_t i = 0; i < game->levels.size(); ++i) {
            // With the challenge page in front, level 0 goes to page 1 and level 3 to page 4.
            int page = int(i) + first;
            LevelAsset* level = game->levels[i].get();
            LevelButton& icon = addIcon(page);
            // A null catalogue entry still gets an icon and a page, so that later levels keep
            // their index. Pictures loaded here are released in `destroy`.
            icon.levelImg->picture.reset(level ? MenuResources::loadPicture(level->icon) : nullptr);
            addPage(levelScreenPrefab, page, level);
        }
    }
    component<engine::RectTransform>()->onSizeChanged.add(*this, [this] { UpdateCanvas(); });
    UpdateCanvas();
    run(StartScroller());
}

// Progress 0 is a closed mask and 1 an open one, so the same tween closes the mask when it runs
// backwards.
void LevelMenu::createMaskTween() {
    circleMaskTween = TinyTween::create(maskSeconds, nullptr, TinyTween::WrapMode::ONCE);
    // The mask opens linearly: the tween's own ease-in-out is not used.
    engine::Ref<CircleMaskUI> mask(circleMask.get());
    circleMaskTween->OnUpdate = [mask](TinyTween& t) {
        // While the mask moves it is what covers the screen, not the black fallback.
        BlackCam::setVisible(false);
        mask->setProgress(t.normalizedProgress());
    };
    // This handler belongs to the first opening. `FadeOut` and `FadeIn` overwrite it, after which
    // switching the mask off is up to their callers.
    circleMaskTween->OnComplete = [mask](TinyTween&) { mask->setEnabled(false); };
    circleMaskTween->target.reset(this);
    // Held here until `FadeInTimeout` plays it; the mask stays closed in the meantime.
    circleMaskTween->Stop();
}

// Makes the icon under the icon row, stores it in its slot and lets a click scroll to its page. A
// missing template or one without a `LevelButton` throws, so callers can use the result unchecked.
LevelButton& LevelMenu::addIcon(int page) {
    engine::Object* made = world().instantiate(levelIconButtonPrefab, &levelIconHolder->object());
    if (!made) throw std::runtime_error("no level icon template \"" + levelIconButtonPrefab + "\"");
    made->transform().setLocalScale({1, 1, 1});
    LevelButton* icon = made->component<LevelButton>();
    if (!icon) throw std::runtime_error("the level icon template has no LevelButton");
    engine::at(levelButtons, page).reset(icon);
    icon->index = page;
    icon->onClick.add(*this, [this](int target) { levelScreenScroll->ScrollTo(target, false); });
    return *icon;
}

LevelScreen& LevelMenu::addPage(const std::string& prefab, int page, LevelAsset* pageLevel) {
    engine::Object* made = world().instantiate(prefab, &levelScreenHolder->object());
    if (!made) throw std::runtime_error("no level page template \"" + prefab + "\"");
    LevelScreen* screen = made->component<LevelScreen>();
    if (!screen) throw std::runtime_error("the level page template \"" + prefab + "\" has no LevelScreen");
    engine::at(levelScreens, page).reset(screen);
    // The fields are filled before `Init`, so an override can already rely on the menu, the level
    // and the page index.
    screen->levelMenu.reset(this);
    screen->canvasControl = canvasControl;
    screen->mainScrollRect = levelScreenScroll;
    screen->level.reset(pageLevel);
    screen->positionIndex = page;
    screen->Init(this);
    screen->setEnabled(true);
    return *screen;
}

// Needs the lists sized and at least one level in the catalogue. `wake` ensures both by calling it
// only when there are pages.
void LevelMenu::CreateChallengeScreen() {
    LevelButton& icon = addIcon(0);
    icon.levelImg->picture = challengeIcon;
    icon.setCrown(false);
    GameAsset* game = GameAsset::Instance();
    addPage(challengeScreenPrefab, 0, engine::at(game->levels, 0).get());
}

// Runs again on each size change of the menu. The pages are spread evenly around the middle of the
// holder: at width 1000 with 5 pages the holder gets 4000 of extra width and the pages sit at
// -2000, -1000, 0, 1000 and 2000.
void LevelMenu::UpdateCanvas() {
    if (levelScreens.empty()) return;
    float width = component<engine::RectTransform>()->sizeDelta().x;
    float n = float(levelScreens.size());
    levelScreenHolder->setOffsetMin({0, 0});
    levelScreenHolder->setOffsetMax({width * (n - 1), 0});
    for (size_t i = 0; i < levelScreens.size(); ++i) {
        LevelScreen* page = levelScreens[i].get();
        if (!page) continue;
        auto& rect = *page->component<engine::RectTransform>();
        rect.transform().setLocalScale({1, 1, 1});
        rect.setOffsetMin({0, 0});
        rect.setOffsetMax({width, 0});
        // Has to follow the offsets, which set the page's width but also move it.
        rect.setAnchoredPosition({width * float(i) - width * (n - 1) / 2, 0});
    }
}

// The function handed over captures nothing of the menu and looks the switcher up when it is
// called, so it does not depend on this menu still existing.
void LevelMenu::handOverStatisticsPage() {
    // Where no achievements service of the platform has a screen, the achievements button opens ours.
    DesktopAchievementsService::setStatisticsPage(
        [] { CanvasSwitcher::instance()->showScreen(std::string(CanvasSwitcher::STATS), true); });
}

// Starting ----------------------------------------------------------------------------------------------

void LevelMenu::start() {
    UpdateNavigation();
    run(FadeInTimeout());
    run(FocusPlayButton());
}

// A scene that belongs to no level gives -1, which is raised to 0 and leads to page 1. Level index
// 3 leads to page 4.
void LevelMenu::UpdateScroller() {
    GameAsset* game = GameAsset::Instance();
    int index = game ? game->getLevelIndex(SceneManager::lastLoadedSceneUID()) : -1;
    int page = 1 + std::max(index, 0);
    levelScreenScroll->ScrollTo(page, true);
}

void LevelMenu::UpdateNavigation() {
    for (size_t i = 0; i < levelButtons.size(); ++i) {
        engine::Button& button = *levelButtons[i]->button;
        // Changing a copy and writing it back keeps the links not set here, such as the left link
        // of the first icon and the right link of the last. `LevelScreen::linkPlayButton` passes
        // these sideways links on.
        engine::Navigation nav = button.navigation;
        if (i > 0) nav.left.reset(&levelButtons[i - 1]->button->object());
        if (i + 1 < levelButtons.size()) nav.right.reset(&levelButtons[i + 1]->button->object());
        nav.down.reset(&levelScreens.at(i)->play->object());
        button.navigation = nav;
    }
}

// Waits for the end of the frame so that the jump comes after the pages were built and laid out by
// `wake`.
engine::Routine LevelMenu::StartScroller() {
    co_await engine::endOfFrame();
    UpdateScroller();
    levelScreenScroll->setEnabled(true);
    drumIndicator->setEnabled(true);
}

engine::Routine LevelMenu::FadeInTimeout() {
    co_await engine::seconds(revealDelay);
    circleMaskTween->Play();
}

engine::Routine LevelMenu::FocusPlayButton() {
    co_await engine::seconds(revealDelay);
    // If no button is tagged or found, nothing is selected here and `repairFocus` picks the play
    // button of the nearest page.
    if (PlayerInput::focusable())
        if (engine::Object* first = world().findWithTag("UIStart"))
            if (auto* button = first->component<engine::Button>()) SelectUIElement::Select(button);
    // Stands outside the condition, so leaving to the home screen is allowed even when nothing was
    // focused.
    ZBOAppleTVInput::setAppleTVAllowExitToHome(true);
}

// Each frame --------------------------------------------------------------------------------------------

void LevelMenu::frame() {
    updateSleepingHero();
    repairFocus();
}

void LevelMenu::updateSleepingHero() {
    if (!zuboSleepingAnimator) return;
    zuboSleepingAnimator->setBool("visible", levelScreenScroll->currentIndex() != 0);
}

// A selected object that is no longer active counts as lost, just like no selection at all. The
// play button of the page nearest to the scroll position then takes over.
void LevelMenu::repairFocus() {
    auto* events = world().findModule<engine::PointerEvents>();
    if (!events) return;
    engine::Object* selected = events->selected();
    if (selected && selected->activeInHierarchy()) return;
    DrumScroller& snapper = *canvasControl->snapper;
    const auto& pages = snapper.children();
    // Must come before the clamp, whose upper bound would be -1 for an empty list, and
    // `std::clamp` is undefined when the bounds are reversed.
    if (pages.empty()) return;
    int nearest = std::clamp(snapper.nearestChildIndex(), 0, int(pages.size()) - 1);
    LevelScreen* page = engine::at(pages, nearest)->component<LevelScreen>();
    if (!page) throw std::runtime_error("a page of the menu's scroller has no LevelScreen");
    page->play->select();
}

// Fading ------------------------------------------------------------------------------------------------

void LevelMenu::FadeOut(TinyTween::TinyTweenDelegate onComplete) {
    circleMask->setEnabled(true);
    circleMask->setProgress(1);
    circleMaskTween->OnComplete = std::move(onComplete);
    circleMaskTween->direction = false;
    circleMaskTween->Play();
}

// The counterpart of `FadeOut`, from closed to open. The mask is not switched off at the end
// unless `onComplete` does so.
void LevelMenu::FadeIn(TinyTween::TinyTweenDelegate onComplete) {
    circleMask->setEnabled(true);
    circleMask->setProgress(0);
    circleMaskTween->OnComplete = std::move(onComplete);
    circleMaskTween->direction = true;
    circleMaskTween->Play();
}

void LevelMenu::showBlocker() {
    blockScreen->setActive(true);
}

void LevelMenu::hideBlocker() {
    blockScreen->setActive(false);
}

void LevelMenu::destroy() {
    GameAsset* game = GameAsset::Instance();
    int first = showChallengeScreen ? 1 : 0;
    // Starts behind the challenge page, whose picture is a field of the menu and was not loaded in
    // `wake`. Page 3 then maps back to level 2.
    for (size_t page = size_t(first); page < levelButtons.size(); ++page) {
        // The icon lets go of its picture before that picture is unloaded, so it is not left
        // showing a released one.
        if (LevelButton* icon = levelButtons[page].get()) icon->levelImg->picture.reset(nullptr);
        size_t level = page - size_t(first);
        if (game && level < game->levels.size() && game->levels[level])
            MenuResources::unloadPicture(game->levels[level]->icon);
    }
    // The tween's handlers refer to the mask, so it is ended together with the menu. It is null if
    // `wake` never got as far as creating it.
    if (circleMaskTween) circleMaskTween->Destroy();
    circleMaskTween.reset();
}

} // namespace zubo
