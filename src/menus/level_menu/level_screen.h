#pragma once
// Base of a page of the level menu: the challenge page and the checkpoint page of each level. The menu sets
// the fields, calls `Init` once and then enables the page.

#include "engine/scene/component.h"

namespace engine {
class Button;
}

namespace zubo {

class CanvasControl;
class DrumScroller;
class LevelAsset;
class LevelMenu;

class LevelScreen : public engine::Component {
public:
    /// The page's index in the menu; 0 is the challenge page.
    int positionIndex = 0;
    /// The page's level; the challenge page gets the first level of the catalogue.
    engine::Ref<LevelAsset> level;
    engine::Ref<LevelMenu> levelMenu;
    /// The main-menu screen, through which a level is loaded.
    engine::Ref<CanvasControl> canvasControl;
    engine::Ref<DrumScroller> mainScrollRect;
    engine::Ref<engine::Button> play;

    virtual void Init(LevelMenu* menu) { (void)menu; }

protected:
    /// Links the play button up to the current icon and sideways to the menu's settings and save-slot
    /// buttons, which lead back to it and down where it leads down.
    void linkPlayButton();
};

} // namespace zubo
