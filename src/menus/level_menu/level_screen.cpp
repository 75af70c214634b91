#include "menus/level_menu/level_screen.h"

#include "core/catalogue/level_asset.h"
#include "engine/ui/widgets.h"
#include "menus/level_menu/level_menu.h"
#include "menus/screens/canvas_control.h"
#include "menus/scroller/drum_scroller.h"

namespace zubo {

ENGINE_TYPE(LevelScreen, engine::Component) {
    type.field("positionIndex", &LevelScreen::positionIndex);
    type.field("level", &LevelScreen::level);
    type.field("levelMenu", &LevelScreen::levelMenu);
    type.field("canvasControl", &LevelScreen::canvasControl);
    type.field("mainScrollRect", &LevelScreen::mainScrollRect);
    type.field("play", &LevelScreen::play);
}

} // namespace zubo
