/*
 * Cross-fades the menu's background between neighbouring pages as the scroller moves.
 * `InitBackgrounds` lists one picture per page in page order, `setScroller` subscribes to a
 * scroller, and each change ends in `setBackgrounds`, which splits the position into two pictures
 * and their opacities.
 */
#include "menus/level_menu/menu_background_mixer.h"

#include "core/catalogue/game_asset.h"
#include "core/catalogue/level_asset.h"
#include "engine/base/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "menus/level_menu/level_menu.h"
#include "menus/level_menu/menu_resources.h"
#include "menus/scroller/drum_scroller.h"

#include <cmath>

namespace zubo {

ENGINE_TYPE(MenuBackgroundMixer, engine::Component) {
    type.field("canvas", &MenuBackgroundMixer::canvas);
    type.field("scroller", &MenuBackgroundMixer::scroller);
    type.field("image1", &MenuBackgroundMixer::image1);
    type.field("image2", &MenuBackgroundMixer::image2);
    type.field("svgs", &MenuBackgroundMixer::svgs);
    type.operation("setScroller", &MenuBackgroundMixer::setScroller);
    type.operation("onDrumScrollerChange", &MenuBackgroundMixer::onDrumScrollerChange);
    type.operation("setBackgrounds", &MenuBackgroundMixer::setBackgrounds);
    type.operation("InitBackgrounds", &MenuBackgroundMixer::InitBackgrounds);
}

void MenuBackgroundMixer::wake() {
    engine::log::message("Menu Background Mixer Awake begin");
    InitBackgrounds();
    engine::log::message("Menu Background Mixer Awake end");
}

void MenuBackgroundMixer::InitBackgrounds() {
    GameAsset* game = GameAsset::Instance();
    if (!game) return;
    svgs.clear();
    if (LevelMenu::showChallengeScreen) svgs.push_back(game->challengeBackground);
    // A null level adds an empty entry, which keeps list index and page index equal.
    for (const auto& level : game->levels)
        svgs.emplace_back(level ? MenuResources::loadPicture(level->background) : nullptr);
}

void MenuBackgroundMixer::setScroller(DrumScroller* s) {
    canvas->setEnabled(s != nullptr);
    // Returning for the same scroller avoids subscribing to it twice.
    if (s == scroller.get()) return;
    if (scroller) scroller->onValueChanged().removeAll();
    scroller.reset(s);
    if (!s) return;
    s->onValueChanged().add(*this, [this](glm::vec2 p) { onDrumScrollerChange(p); });
    // Draws the current position at once instead of waiting for the first movement. The vector is
    // ignored; the position is read from the scroller.
    onDrumScrollerChange({0, 0});
}

void MenuBackgroundMixer::onDrumScrollerChange(glm::vec2) {
    setBackgrounds(scroller->getFloatIndexX());
}

namespace {
void show(engine::Image& image, const std::vector<engine::Ref<engine::Picture>>& svgs, int index, int pages,
          float alpha) {
    // An index without a page or picture clears the image, as happens when scrolling past either
    // end.
    bool inRange = index >= 0 && index < pages && size_t(index) < svgs.size();
    image.picture.reset(inRange ? svgs[size_t(index)].get() : nullptr);
    image.colour.a = alpha;
}
} // namespace

// With 5 pictures and `v` at 0.3, `f` is 1.2: picture 1 gets opacity 0.8 and picture 2 gets 0.2.
void MenuBackgroundMixer::setBackgrounds(float v) {
    float f = float(int(svgs.size()) - 1) * v;
    float a = std::floor(f), b = std::ceil(f);
    // On a whole index both ends are equal, and the check avoids dividing zero by zero; the first
    // image is then opaque and the second fully transparent.
    float t = a == b ? 0 : (f - a) / (b - a);
    int pages = scroller ? int(scroller->children().size()) : int(svgs.size());
    show(*image1, svgs, int(a), pages, 1 - t);
    show(*image2, svgs, int(b), pages, t);
}

} // namespace zubo
