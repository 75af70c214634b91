#pragma once
// The end of a level and the way on: the level-end trigger, the win screen's logic, and the menu actions that
// unlock every checkpoint.

#include "engine/base/global.h"
#include "engine/base/routine.h"
#include "engine/scene/component.h"

#include <glm/vec2.hpp>

#include <string>

namespace engine {
class Animator;
class Button;
class Image;
} // namespace engine

namespace zubo {

class SceneManager;

/// On the level-end trigger: `Load` is bound to its entry.
class LoadLevelTrigger : public engine::Component {
public:
    /// Completes the level, lays the hero to sleep, closes the iris and shows the win screen. It acts once
    /// per level load; after it no death starts.
    void Load();
    engine::Routine LoadCoroutine();

    static void LevelLoaded(SceneManager* lvl);
    static engine::Routine LevelLoadedCoroutine(engine::Ref<SceneManager> lvl);

private:
    /// The root of the level load whose end has been reached.
    static engine::Global<engine::Ref<SceneManager>> endedLevel;
};

class WinScreenManager : public engine::Component {
public:
    static constexpr const char* shareFileName = "Zubotale.jpg";
    static constexpr const char* challengeAchievement = "com.plomvard.zubo2.challenge";
    static constexpr const char* rewardSkinPath = "Skins/TarvoSkin";

    /// The part of the screen a shared photo shows: a square as tall or as wide as the screen allows, in its
    /// middle, on its bottom edge.
    struct Square {
        int x = 0, y = 0, side = 0;
    };
    static Square ShareSquare(glm::ivec2 screen);

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Image> winScreenPhoto;
    engine::Ref<engine::Button> nextLevelButton;
    engine::Ref<engine::Button> shareButton;
    engine::Ref<engine::Button> mainMenuButton;

    void LoadWinScreenIllustration();
    void UpdateNavigation();
    void ClickMainMenu();
    void ClickShare();
    void ClickNextLevel();
    void EnableButtons(bool value);
    void ShowButtons(bool value);
    engine::Routine ShareScreenShot(std::string text);
    engine::Routine ClickShareCoroutine();
    engine::Routine ClickNextLevelCoroutine();

    static void LevelLoaded(SceneManager* lvl);
    static engine::Routine LevelLoadedCoroutine(engine::Ref<SceneManager> lvl);

    void wake() override;
    void start() override;
};

class UnlockCheckpointsMenu : public engine::Component {
public:
    void Unlock();
    void UnlockHiddenLevels();
};

} // namespace zubo
