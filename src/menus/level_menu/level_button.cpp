/*
 * Passes a click on a level icon on as an event with its page index, and shows the opacity and
 * crown chosen by the indicator row.
 */
#include "menus/level_menu/level_button.h"

#include "engine/ui/graphic.h"
#include "engine/ui/widgets.h"

namespace zubo {

ENGINE_TYPE(LevelButton, engine::Component) {
    type.field("onClick", &LevelButton::onClick);
    type.field("levelImg", &LevelButton::levelImg);
    type.field("crownImg", &LevelButton::crownImg);
    type.field("button", &LevelButton::button);
    type.field("index", &LevelButton::index);
    type.operation("Click", &LevelButton::Click);
    type.operation("setAlpha", &LevelButton::setAlpha);
    type.operation("setCrown", &LevelButton::setCrown);
}

void LevelButton::Click() {
    onClick.raise(index);
}

void LevelButton::setAlpha(float alpha) {
    levelImg->colour.a = alpha;
    // A disabled crown keeps its old alpha, so it must be switched on before the alpha is set, as
    // the row does when enabled.
    if (engine::Image* crown = crownImg.get(); crown && crown->enabled()) crown->colour.a = alpha;
}

void LevelButton::setCrown(bool crowned) {
    crownImg->setEnabled(crowned);
}

} // namespace zubo
