#pragma once
// Buttons that page their scroller one page up (`ButtonNext`) or down (`ButtonPrev`), interactable only
// while there is a page in that direction.

#include "engine/scene/component.h"

namespace engine {
class Button;
class Image;
} // namespace engine

namespace zubo {

class DrumScroller;

class ButtonNext : public engine::Component {
public:
    engine::Ref<DrumScroller> scroller;
    /// The arrow picture.
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Button> button;

    virtual void onClick();
    virtual void update();
    void refreshVisibility(bool visible);

    void wake() override;
    void frame() override { update(); }
};

class ButtonPrev : public ButtonNext {
public:
    void onClick() override;
    void update() override;
};

} // namespace zubo
