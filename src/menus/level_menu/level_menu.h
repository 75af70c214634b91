#pragma once
// The level menu, the content of the "MAIN" screen: one page per level of the catalogue, after the
// challenge page, side by side in a paging scroller, and a row of icons above them, one per page. It opens
// behind a closed circle mask, lands on the page of the level loaded last, reveals itself after half a
// second, and keeps a control focused so that a gamepad can always act. The pages close the mask through
// `FadeOut` before a level loads.

#include "core/tween/tiny_tween.h"
#include "engine/base/global.h"
#include "engine/base/routine.h"
#include "engine/scene/component.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Animator;
class Button;
class Picture;
class RectTransform;
} // namespace engine

namespace zubo {

class CanvasControl;
class LevelAsset;
class CircleMaskUI;
class DrumIndicator;
class DrumScroller;
class LevelButton;
class LevelScreen;

class LevelMenu : public engine::Component {
public:
    /// The challenge page and its icon come first; every page index counts it.
    static engine::Global<bool> showChallengeScreen;

    engine::Ref<CanvasControl> canvasControl;
    // Templates, by resource path.
    std::string levelIconButtonPrefab;
    std::string challengeScreenPrefab;
    std::string levelScreenPrefab;
    /// Parent of the icons: the page indicator's row.
    engine::Ref<engine::RectTransform> levelIconHolder;
    /// Parent of the pages: the content of the page scroller.
    engine::Ref<engine::RectTransform> levelScreenHolder;
    /// Enabled, like the indicator, after the first jump.
    engine::Ref<DrumScroller> levelScreenScroll;
    engine::Ref<DrumIndicator> drumIndicator;
    engine::Ref<CircleMaskUI> circleMask;
    engine::Ref<engine::Picture> challengeIcon;
    engine::Ref<engine::Button> settingsButton;
    engine::Ref<engine::Button> usersButton;
    engine::Ref<engine::Object> blockScreen;
    /// May be absent; its bool "visible" is off exactly on the challenge page.
    engine::Ref<engine::Animator> zuboSleepingAnimator;
    /// By page index.
    std::vector<engine::Ref<LevelButton>> levelButtons;
    std::vector<engine::Ref<LevelScreen>> levelScreens;
    std::shared_ptr<TinyTween> circleMaskTween;

    /// Levels of the catalogue and the challenge page; 0 without levels.
    int totalScreens() const;
    LevelButton* GetSelectedLevelButton();
    LevelScreen* GetSelectedLevelScreen();
    /// Closes the mask, then calls `onComplete`.
    void FadeOut(TinyTween::TinyTweenDelegate onComplete);
    void FadeIn(TinyTween::TinyTweenDelegate onComplete);
    void showBlocker();
    void hideBlocker();
    void CreateChallengeScreen();
    /// Lays the pages out side by side at the menu's width.
    void UpdateCanvas();
    /// The first jump: to the page of the level loaded last, else to the first level's page.
    void UpdateScroller();
    /// Links the icons of the row to each other and to the play buttons below them.
    void UpdateNavigation();

    engine::Routine StartScroller();
    engine::Routine FadeInTimeout();
    engine::Routine FocusPlayButton();

    void wake() override;
    void start() override;
    void frame() override;
    void destroy() override;

private:
    /// Seconds of game time before the mask opens and the focus is set.
    static constexpr float revealDelay = 0.5f;
    /// Seconds the mask takes to open or close.
    static constexpr float maskSeconds = 0.25f;

    void createMaskTween();
    LevelButton& addIcon(int page);
    LevelScreen& addPage(const std::string& prefab, int page, LevelAsset* pageLevel);
    void updateSleepingHero();
    void repairFocus();
    void handOverStatisticsPage();
};

} // namespace zubo
