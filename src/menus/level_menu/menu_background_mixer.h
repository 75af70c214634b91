#pragma once
// The picture behind the menu screens, one per page of the main menu: two layers cross-faded as the pages
// scroll, so that between two pages both pictures show, each by its share of the way. It lives with the
// screen switcher, which hands it the main menu's page scroller when that screen is made.

#include "engine/scene/component.h"

#include <glm/vec2.hpp>

#include <vector>

namespace engine {
class Canvas;
class Image;
class Picture;
} // namespace engine

namespace zubo {

class DrumScroller;

class MenuBackgroundMixer : public engine::Component {
public:
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<DrumScroller> scroller;
    engine::Ref<engine::Image> image1;
    engine::Ref<engine::Image> image2;
    /// One picture per page of the main menu, by page index.
    std::vector<engine::Ref<engine::Picture>> svgs;

    /// Follows a scroller; none switches the background's canvas off.
    void setScroller(DrumScroller* s);
    virtual void onDrumScrollerChange(glm::vec2 position);
    /// `v` runs from 0 on the first page to 1 on the last.
    void setBackgrounds(float v);
    void InitBackgrounds();

    void wake() override;
};

} // namespace zubo
