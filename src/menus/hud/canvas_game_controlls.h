#pragma once
// The heads-up display over a running level: the on-screen touch controls, a pause button where touch is
// the way to play, and the level's bone and bulb counters, each of which rises for a second when one is
// picked up and then fades away again.

#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <memory>
#include <string>

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Object;
class RectTransform;
class Text;
} // namespace engine

namespace zubo {

class Checkpoint;
class Collectible;
class TinyTween;
class ZBOCharacterController;

class CanvasGameControlls : public engine::Component {
public:
    /// Parent of the touch controls; they are stretched over it.
    engine::Ref<engine::RectTransform> container;
    /// Templates of the touch controls, by resource path; the phone's are placed on wake.
    std::string phonePrefab;
    std::string tabletPrefab;
    engine::Ref<engine::Image> buttonBackground;
    engine::Ref<engine::Object> vignette;
    engine::Ref<engine::Button> pauseButton;
    /// The counters; a group's alpha is its counter's visibility.
    engine::Ref<engine::CanvasGroup> boneGroup;
    engine::Ref<engine::Text> boneCountLabel;
    engine::Ref<engine::CanvasGroup> bulbGroup;
    engine::Ref<engine::Text> bulbCountLabel;
    engine::Ref<ZBOCharacterController> characterController;
    engine::Ref<Checkpoint> firstCheckpoint;
    std::shared_ptr<TinyTween> boneTween;
    std::shared_ptr<TinyTween> bulbTween;
    float hilightAlpha = 0;

    void CreatePhoneUI();
    void CreateTabletUI();
    void Init();
    void onCollect(Collectible* collectible);

    void wake() override;
    void enable() override;
    void disable() override;
    void lateFrame() override;
    void destroy() override;

private:
    /// Seconds a counter takes to rise, and again to fade.
    static constexpr float fadeSeconds = 1;

    engine::ListenerId collectListener = 0;

    void placeControls(const std::string& prefab);
    std::shared_ptr<TinyTween> createFade(engine::CanvasGroup& group);
    static void showCount(engine::Text& label, int collected, size_t total, TinyTween& fade);
};

} // namespace zubo
