#pragma once
// The numbers of the pause screen: the level's skins and bones found so far, the bulbs left to spend, and,
// while the level's bone reward is still to be earned, how many bones earn it and the skin it gives.

#include "engine/scene/component.h"

namespace engine {
class Image;
class Object;
class Text;
} // namespace engine

namespace zubo {

class CanvasControl;

class MenuPauseStats : public engine::Component {
public:
    /// The pause screen, whose unhiding refreshes the numbers.
    engine::Ref<CanvasControl> canvasControl;
    engine::Ref<engine::Text> skinCountLabel;
    engine::Ref<engine::Text> boneCountLabel;
    engine::Ref<engine::Text> bulbCountLabel;
    /// Shown while the reward is open.
    engine::Ref<engine::Object> skinReward;
    /// The level's bone total, then " x".
    engine::Ref<engine::Text> maxSkinRewardLabel;
    engine::Ref<engine::Image> skinImage;

    void OnCanvasEnable();

    void start() override;
};

} // namespace zubo
