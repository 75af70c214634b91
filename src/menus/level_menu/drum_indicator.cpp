/*
 * Keeps a row of page buttons in step with a scroller, in both directions. Enabling measures the
 * row, subscribes to the scroller and collects the entries; from then on each scroll position, 0
 * at the first page and 1 at the last, sets the row's offset and the entries' alpha. Tab input
 * goes the other way: frame asks the scroller to page and selects the matching button. The
 * subclasses supply their own entry list and dimming through virtual methods.
 */
#include "menus/level_menu/drum_indicator.h"

#include "core/catalogue/game_asset.h"
#include "core/catalogue/level_asset.h"
#include "core/save/save_manager.h"
#include "engine/ui/layout.h"
#include "engine/ui/widgets.h"
#include "hero/input/player_input.h"
#include "menus/level_menu/level_button.h"
#include "menus/level_menu/level_menu.h"
#include "menus/scroller/drum_scroller.h"

#include <cmath>

namespace zubo {

ENGINE_TYPE(DrumIndicator, engine::Component) {
    type.field("indicator", &DrumIndicator::indicator);
    type.field("scroller", &DrumIndicator::scroller);
    type.field("iconSize", &DrumIndicator::iconSize);
    type.operation("onDrumScrollerChange", &DrumIndicator::onDrumScrollerChange);
    type.operation("chageColors", &DrumIndicator::chageColors);
    type.operation("chagePosition", &DrumIndicator::chagePosition);
}

ENGINE_TYPE(DrumIndicatorSVG, zubo::DrumIndicator) {}
ENGINE_TYPE(DrumIndicatorText, zubo::DrumIndicator) {}

namespace {
/// Within this share of the whole row from an entry's own position the entry counts as current.
constexpr float currentWindow = 0.1f;
constexpr float dimmedAlpha = 0.5f;
} // namespace

void DrumIndicator::enable() {
    engine::HorizontalLayoutGroup& row = *indicator;
    indicatorTransform.reset(row.component<engine::RectTransform>());
    componentCount = int(row.object().childCount());
    // There is one gap fewer than there are icons, hence the spacing taken off once: five icons of
    // 60 with spacing 10 and no padding give 70 * 5 - 10 = 340.
    rectWidth =
        (iconSize + row.spacing) * float(componentCount) - row.spacing + row.padding.left + row.padding.right;
    engine::RectTransform& rect = *indicatorTransform;
    rect.setSizeDelta({rectWidth, rect.sizeDelta().y});
    scroller->onValueChanged().add(*this, [this](glm::vec2 p) { onDrumScrollerChange(p); });
    buttons.clear();
    // The count comes from the row but the buttons from this object's children, so the second test
    // guards against a difference between the two.
    for (int i = 0; i < componentCount && size_t(i) < object().childCount(); ++i)
        buttons.emplace_back(object().child(size_t(i)).component<engine::Button>());
    // Has to come after componentCount is set, which bounds the subclass's loop, and before
    // chageColors, which runs over the collected list.
    collectEntries();
    // Applies the present position once, without waiting for the first change event.
    float v = scroller->horizontalNormalizedPosition();
    chageColors(v);
    chagePosition(v);
}

void DrumIndicator::onDrumScrollerChange(glm::vec2 position) {
    chageColors(position.x);
    chagePosition(position.x);
}

// At position 0 the offset brings the first icon's centre to the middle: for a row of 340 with
// icons of 60 and no padding, 170 - 30 = 140. Higher positions slide the row to the left in
// proportion.
void DrumIndicator::chagePosition(float position) {
    if (componentCount < 1) return;
    engine::HorizontalLayoutGroup& row = *indicator;
    float x = rectWidth * 0.5f - iconSize * 0.5f - row.padding.left -
              (rectWidth - iconSize - row.spacing) * position;
    indicatorTransform->setAnchoredPosition({x, 0.5f});
}

float DrumIndicator::alphaOf(size_t i, size_t n, float position) {
    // Fewer than two entries leave no span to divide by, so a lone entry gets the dimmed alpha.
    if (n < 2) return dimmedAlpha;
    // Of five entries the second sits at 0.25. At position 0.3 it is 0.05 away and fully opaque;
    // at 0.37 no entry lies within 0.1 and all are dimmed.
    return std::abs(float(i) / float(n - 1) - position) <= currentWindow ? 1.0f : dimmedAlpha;
}

void DrumIndicator::frame() {
    engine::Input& input = PlayerInput::Get();
    DrumScroller& s = *scroller;
    int i = s.currentIndex();
    if (input.down(PlayerInput::PreviousTab)) {
        if (i == 0) return;
        --i;
    } else if (input.down(PlayerInput::NextTab)) {
        // The size is cast before the subtraction, so an empty list gives -1 and any index stops
        // here; unsigned arithmetic would wrap. Neither end of the row wraps round to the other.
        if (i >= int(buttons.size()) - 1) return;
        ++i;
    } else {
        return;
    }
    s.ScrollTo(i, false);
    engine::at(buttons, i)->select();
}

void DrumIndicatorSVG::collectEntries() {
    buttonImages.clear();
    // A child without a LevelButton is stored as null rather than left out, so that an entry's
    // index still matches its place in the row.
    for (int i = 0; i < componentCount; ++i)
        buttonImages.emplace_back(indicator->object().child(size_t(i)).component<LevelButton>());
    setCrowns();
}

void DrumIndicatorSVG::setCrowns() {
    // The challenge icon comes first and is never crowned; the others are the catalogue's levels in order.
    GameAsset* game = GameAsset::Instance();
    if (!game) return; // logged where the catalogue was looked for
    size_t first = LevelMenu::showChallengeScreen ? 1 : 0;
    for (size_t i = first; i < buttonImages.size(); ++i) {
        LevelButton* icon = buttonImages[i].get();
        if (!icon) continue;
        // With the challenge icon in front, entry 1 stands for levels[0] and entry 3 for
        // levels[2]; without it the indices are equal.
        const LevelAsset& level = *engine::at(game->levels, i - first);
        // Passing false as well takes the crown off again if the level is no longer completed when
        // the row is next enabled.
        icon->setCrown(SaveManager::LevelCompleted(level.guid));
    }
}

void DrumIndicatorSVG::chageColors(float position) {
    for (size_t i = 0; i < buttonImages.size(); ++i)
        if (LevelButton* b = buttonImages[i].get()) b->setAlpha(alphaOf(i, buttonImages.size(), position));
}

void DrumIndicatorText::collectEntries() {
    buttonTexts.clear();
    for (int i = 0; i < componentCount && size_t(i) < object().childCount(); ++i) {
        engine::Object& entry = object().child(size_t(i));
        // The label is the entry's first child. A null keeps the place of an entry without
        // children, since alphaOf works by index.
        buttonTexts.emplace_back(entry.childCount() > 0 ? entry.child(0).component<engine::Text>() : nullptr);
    }
}

void DrumIndicatorText::chageColors(float position) {
    for (size_t i = 0; i < buttonTexts.size(); ++i)
        if (engine::Text* t = buttonTexts[i].get()) t->colour.a = alphaOf(i, buttonTexts.size(), position);
}

} // namespace zubo
