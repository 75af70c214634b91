#pragma once
// The page of one level in the level menu: its illustration, its bone bowl, a play button that starts the
// newest checkpoint reached, and a round button per checkpoint in a zig-zag row (a scrolling list past 20).
// Checkpoints the slot has not reached are dimmed and locked. A level that is only announced shows a lock on
// the play button and a countdown text instead. Thumbnails are held only while the page is in view.

#include "engine/base/routine.h"
#include "menus/level_menu/level_screen.h"

#include <functional>
#include <string_view>
#include <vector>

namespace engine {
class Image;
class Picture;
class RectTransform;
class Text;
} // namespace engine

namespace zubo {

class ButtonCheckpoint;
class CheckpointAsset;
class CheckpointThumbnails;
class MenuBoneCounter;

class LevelCheckpointsScreen : public LevelScreen {
public:
    static constexpr std::string_view resPath = "Resources/";
    static constexpr std::string_view assetExtension = ".asset";
    /// More checkpoints than this get the scrolling list.
    static constexpr size_t maxFixedCheckpoints = 20;

    engine::Ref<LevelMenu> m_LevelMenu;
    /// Parent of the checkpoint buttons; carries a `ZigZagLayoutGroup`.
    engine::Ref<engine::RectTransform> checkpointArea;
    /// The horizontal scroll view of a long list; carries a `DrumScroller`, inactive until used.
    engine::Ref<engine::RectTransform> scrolller;
    engine::Ref<engine::Object> prevScrollButton;
    engine::Ref<engine::Object> nextScrollButton;
    engine::Ref<engine::Image> playButtonImage;
    /// The play picture of an announced level.
    engine::Ref<engine::Picture> lockButtonAsset;
    engine::Ref<engine::Picture> playButtonAsset;
    /// Template of a checkpoint button, by resource path.
    std::string checkpointPrefab;
    /// May be absent.
    engine::Ref<MenuBoneCounter> boneCounter;
    engine::Ref<engine::Image> levelTheme;
    /// Shown only for an announced level.
    engine::Ref<engine::Text> countdownText;
    /// In level order; built once.
    std::vector<engine::Ref<ButtonCheckpoint>> checkpoints;
    /// Held while the page is enabled.
    engine::Ref<CheckpointThumbnails> checkpointThumbnails;
    /// Seconds between the pop-ins of consecutive buttons.
    float animationDelay = 0.05f;

    void Init(LevelMenu* menu) override;
    void generateCheckpointButtons();
    ButtonCheckpoint* spawnCheckpoint();
    void setScrollable();
    void UpdateNavigation();
    engine::Routine UpdatePlayButtonNavigation(bool withCheckpoints);
    engine::Routine LoadThumbnails();
    void UnloadThumbnails();
    void loadLevelLastCheckpoint();
    void loadLevel(LevelAsset* levelAsset, CheckpointAsset* checkpointAsset);
    engine::Routine LoadLevelDelayed(LevelAsset* levelAsset, CheckpointAsset* checkpointAsset);
    /// The intro movie before the very first checkpoint of the game, then `onComplete` (for every
    /// checkpoint).
    engine::Routine PlayIntroVideo(CheckpointAsset* checkpoint, std::function<void()> onComplete);

    void enable() override;
    void disable() override;

private:
    /// Seconds of game time before the play button's links are set.
    static constexpr float navigationDelay = 0.25f;
    /// Seconds of game time between the closed mask and the load.
    static constexpr float loadDelay = 0.1f;
    /// Fade width of the long list's edges.
    static constexpr float scrollPadding = 50;

    /// The movie played before the first checkpoint of the first level.
    static constexpr const char* introMovie = "intro.m4v";

    static bool isFirstCheckpointOfGame(const CheckpointAsset* checkpoint);
    bool playable() const;
    bool shown() const;
};

} // namespace zubo
