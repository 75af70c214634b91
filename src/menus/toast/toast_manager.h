#pragma once
// The toast pop-up: a small panel with a title and an icon that slides over the screen for a while, without
// taking input. Toasts queue first in, first out; one pop-up, made from the template "ToastManager", shows
// them one after another and lives across scene loads. It runs on real time, so toasts go on while the game
// is paused.

#include "core/tween/tiny_tween.h"
#include "engine/audio/audio.h"
#include "engine/base/curve.h"
#include "engine/base/global.h"
#include "engine/base/ref.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>
#include <vector>

namespace zubo {

/// One queued toast. The sound is kept with it; the pop-up does not play it.
struct ToastManagerNotification {
    ToastManagerNotification(std::string text, engine::Picture* icon, engine::AudioClip* sound)
        : icon(icon), text(std::move(text)), sound(sound) {}
    engine::Ref<engine::Picture> icon;
    std::string text;
    engine::Ref<engine::AudioClip> sound;
};

class ToastManager : public engine::Component {
public:
    static constexpr const char* templatePath = "ToastManager";
    static engine::Global<engine::Ref<ToastManager>> Instance;

    float duration = 2; ///< seconds one toast is shown
    engine::Ref<engine::RectTransform> toastTransform;
    std::string text;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> title;
    /// The panel's place over a toast's normalised time: 0 at `startPosition`, 1 at `endPosition`.
    engine::Curve showCurve;
    std::shared_ptr<TinyTween> tween;
    glm::vec2 startPosition{0};
    glm::vec2 endPosition{0};
    std::vector<ToastManagerNotification> notifications; ///< element 0 is on screen or next

    /// Makes the pop-up unless it exists.
    static void EnsureInitialized();
    static void ShowToast(const std::string& title, engine::Picture* icon = nullptr,
                          engine::AudioClip* sound = nullptr);

private:
    void Initialize();
    void StartNotification();
    void PlayNextNotification();
    void place(glm::vec2 position);
};

} // namespace zubo
