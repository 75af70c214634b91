#pragma once
// A transition animation shown over everything; it is not a screen of the stack and does not outlive a
// scene load. Its animation's events report its middle and its end.

#include "core/screens/screen_control.h"

namespace engine {
class Animator;
class Image;
} // namespace engine

namespace zubo {

class TransitionControl : public ScreenControl {
public:
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Animator> animation;

    void wake() override;
    void close(bool writeHistory) override;
    void escapePressed() override;
    void onHalfAnimation();
    void onFullAnimation();
};

} // namespace zubo
