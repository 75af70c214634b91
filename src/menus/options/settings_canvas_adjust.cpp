/*
 * Sizes the pager's content and places its pages in a row from the width of a single page, at wake
 * and on each size change of its own rectangle.
 */
#include "menus/options/settings_canvas_adjust.h"

#include "engine/ui/rect_transform.h"
#include "menus/scroller/drum_scroller.h"

namespace zubo {

ENGINE_TYPE(SettingsCanvasAdjust, engine::Component) {
    type.field("settingsScreenScroll", &SettingsCanvasAdjust::settingsScreenScroll);
    type.field("settingCanvasTransform", &SettingsCanvasAdjust::settingCanvasTransform);
    type.operation("UpdateCanvas", &SettingsCanvasAdjust::UpdateCanvas);
}

void SettingsCanvasAdjust::wake() {
    component<engine::RectTransform>()->onSizeChanged.add(*this, [this] { UpdateCanvas(); });
    UpdateCanvas();
}

void SettingsCanvasAdjust::UpdateCanvas() {
    float w = settingCanvasTransform->sizeDelta().x;
    DrumScroller& pager = *settingsScreenScroll;
    const auto& pages = pager.children();
    float n = float(pages.size());
    engine::RectTransform& content = *pager.m_Content;
    content.setOffsetMin({0, content.offsetMin().y});
    // The right edge goes n - 1 page widths beyond its anchor: 1600 for 3 pages of 800. The
    // vertical offsets are kept.
    content.setOffsetMax({w * (n - 1), content.offsetMax().y});
    for (size_t i = 0; i < pages.size(); ++i) {
        engine::RectTransform& page = *pages[i];
        page.transform().setLocalScale({1, 1, 1});
        page.setOffsetMin({0, 0});
        page.setOffsetMax({w, 0});
        // The subtracted half centres the row on 0: 3 pages of 800 land at -800, 0 and 800, and a
        // single page at 0.
        page.setAnchoredPosition({w * float(i) - w * (n - 1) / 2, 0});
    }
}

} // namespace zubo
