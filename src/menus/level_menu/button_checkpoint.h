#pragma once
// One checkpoint of a level page: a round thumbnail in a ring, dimmed with a padlock while the slot has not
// reached it. An unlocked button starts the level there. It pops in when its thumbnail arrives, and in a long
// list the newest checkpoint reached scrolls into view.

#include "core/tween/tiny_tween.h"
#include "engine/base/global.h"
#include "engine/base/routine.h"
#include "engine/scene/component.h"

#include <memory>

namespace engine {
class Button;
class Image;
class Picture;
class RectTransform;
} // namespace engine

namespace zubo {

class CanvasControl;
class CheckpointAsset;
class CircleImage;
class DrumScroller;
class LevelAsset;
class LevelCheckpointsScreen;

class ButtonCheckpoint : public engine::Component {
public:
    /// An `AutoScrollButton` on the template.
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> lockImage;
    engine::Ref<CircleImage> image;
    engine::Ref<CircleImage> circle;
    engine::Ref<CheckpointAsset> checkpointAsset;
    engine::Ref<LevelAsset> levelAsset;
    engine::Ref<LevelCheckpointsScreen> checkpointScreen;
    engine::Ref<CanvasControl> canvasControl;
    /// A 2 x 2 white picture that every button shows until its thumbnail arrives.
    static engine::Global<std::shared_ptr<engine::Picture>> whiteSprite;
    /// The newest checkpoint the slot has reached.
    bool lastCheckpoint = false;
    /// The first scroll to this button is still due.
    bool firstAutoscroll = true;
    std::shared_ptr<TinyTween> tween;

    void Init(CanvasControl* control, LevelAsset* level, CheckpointAsset* checkpoint);
    void markAsLastReachedCheckpoint();
    /// Fades the edges of the button's pictures at the scroll area's sides and lets the list scroll to it.
    void createScrollable(engine::RectTransform* scrollArea, float leftPadding, float rightPadding,
                          DrumScroller* scroller);
    void setUnlocked();
    void setLocked();
    /// Pops the button in after `delay` seconds of game time.
    void StartAnimation(float delay);
    void loadLevel();

    void wake() override;
    void enable() override;
    void frame() override;
    void disable() override;
    void destroy() override;

private:
    /// Seconds of real time the pop-in takes.
    static constexpr float popSeconds = 0.5f;
    static constexpr float lockedAlpha = 0.25f;

    engine::Routine popIn(float delay);
    void scrollToThis();
};

} // namespace zubo
