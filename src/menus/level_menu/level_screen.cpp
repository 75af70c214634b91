/*
 * Registers the fields shared by the menu's pages and joins a page's play button with the selected
 * icon and the settings and users buttons for directional focus.
 */
#include "menus/level_menu/level_screen.h"

#include "core/catalogue/level_asset.h"
#include "engine/ui/widgets.h"
#include "menus/level_menu/level_button.h"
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
    type.operation("Init", &LevelScreen::Init);
}

// Settings and users are shared by all pages, so the last page to call this owns their links. The
// icon comes from the scroller's current index, not from `positionIndex`.
void LevelScreen::linkPlayButton() {
    engine::Button& icon = *levelMenu->GetSelectedLevelButton()->button;
    engine::Button& settings = *levelMenu->settingsButton;
    engine::Button& users = *levelMenu->usersButton;

    engine::Navigation& nav = play->navigation;
    nav.up.reset(&icon.object());
    nav.left.reset(&settings.object());
    nav.right.reset(&users.object());

    // Outer links and `nav.down` are copied as they are now, so the icon row and the play button's
    // down link must be set beforehand.
    settings.navigation.left = icon.navigation.left;
    settings.navigation.right.reset(&play->object());
    settings.navigation.down = nav.down;
    settings.navigation.up.reset(&icon.object());

    users.navigation.left.reset(&play->object());
    users.navigation.right = icon.navigation.right;
    users.navigation.down = nav.down;
    users.navigation.up.reset(&icon.object());
}

} // namespace zubo
