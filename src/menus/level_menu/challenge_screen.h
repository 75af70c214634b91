#pragma once
// The challenge page, left of the first level: the first level's bone bowl and a play button that starts
// a challenge run from the very beginning of the first level, with no movie and no wait.

#include "engine/base/routine.h"
#include "menus/level_menu/level_screen.h"

#include <functional>
#include <string_view>

namespace zubo {

class CheckpointAsset;
class MenuBoneCounter;

class ChallengeScreen : public LevelScreen {
public:
    static constexpr std::string_view resPath = "Resources/";
    static constexpr std::string_view assetExtension = ".asset";

    /// May be absent.
    engine::Ref<MenuBoneCounter> boneCounter;

    void Init(LevelMenu* menu) override;
    /// The play button's action.
    void StartChallenge();
    engine::Routine UpdatePlayButtonNavigation();
    /// A challenge plays no movie: the action runs at once.
    void PlayIntroVideo(CheckpointAsset* checkpoint, std::function<void()> onComplete);

    void enable() override;
    void disable() override;

private:
    /// Seconds of game time before the play button's links are set, once the page has come into view.
    static constexpr float navigationDelay = 0.25f;
};

} // namespace zubo
