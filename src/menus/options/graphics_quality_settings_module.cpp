/*
 * Connects a row of buttons to the detail levels and keeps the underlines and the keyboard or
 * gamepad links in step with them. A click goes through OnSelectGraphics, which stores and applies
 * the level, then redraws the marks from the stored value. Navigation skips buttons that are
 * hidden, so the row stays connected across gaps.
 */
#include "menus/options/graphics_quality_settings_module.h"

#include "engine/scene/ref_codec.h"

namespace zubo {

ENGINE_TYPE(GraphicsQualitySettingsModule, SettingsModule) {
    type.field("qualityButtons", &GraphicsQualitySettingsModule::qualityButtons);
    type.operation("OnSelectGraphics", &GraphicsQualitySettingsModule::OnSelectGraphics);
    type.operation("SetGraphicsButtonsSelection",
                   &GraphicsQualitySettingsModule::SetGraphicsButtonsSelection);
    type.operation("UpdateMenu", &GraphicsQualitySettingsModule::UpdateMenu);
}

void GraphicsQualitySettingsModule::wake() {
    for (const QualityButton& entry : qualityButtons) {
        // The level is copied into the handler, so a click does not depend on the list entry still
        // being in place.
        GraphicsSettings quality = entry.quality;
        entry.button->onClick.add(*this, [this, quality] { OnSelectGraphics(quality); });
        if (quality == GraphicsSettings::CUSTOM) entry.button->object().setActive(false);
    }
    SetGraphicsButtonsSelection();
}

void GraphicsQualitySettingsModule::SetGraphicsButtonsSelection() {
    GraphicsDetailChoice::showSelection(qualityButtons);
}

void GraphicsQualitySettingsModule::OnSelectGraphics(GraphicsSettings detail) {
    // Applying comes first: the marks are drawn from the stored level, and the menu backdrop from
    // the quality settings that result.
    GraphicsDetailChoice::apply(detail);
    SetGraphicsButtonsSelection();
    UpdateMenu();
}

void GraphicsQualitySettingsModule::UpdateMenu() {
    GraphicsDetailChoice::UpdateMenu();
}

namespace {

bool usable(const QualityButton& entry) {
    return entry.button && entry.button->activeAndEnabled();
}

} // namespace

// The search includes `index` itself. An index of -1, asked for by the first button, skips the
// loop and gives none.
engine::Button* GraphicsQualitySettingsModule::FindPreviousActiveItem(int index) const {
    if (index >= int(qualityButtons.size())) return nullptr;
    for (int i = index; i >= 0; --i)
        if (usable(qualityButtons[size_t(i)])) return qualityButtons[size_t(i)].button.get();
    return nullptr;
}

// Mirror of the search above; an index equal to the size, asked for by the last button, gives
// none.
engine::Button* GraphicsQualitySettingsModule::FindNextActiveItem(int index) const {
    if (index < 0) return nullptr;
    for (int i = index; i < int(qualityButtons.size()); ++i)
        if (usable(qualityButtons[size_t(i)])) return qualityButtons[size_t(i)].button.get();
    return nullptr;
}

void GraphicsQualitySettingsModule::UpdateNavigation(const engine::Navigation& nav) {
    for (int i = 0; i < int(qualityButtons.size()); ++i) {
        engine::Button& button = *qualityButtons[size_t(i)].button;
        // If button 2 of 0 to 3 is hidden, button 1 gets 0 on its left and 3 on its right. At the
        // ends of the row the neighbour is none, and the link from `nav` stays.
        engine::Navigation with = between(nav, FindPreviousActiveItem(i - 1), FindNextActiveItem(i + 1));
        wire(button, with, All);
    }
}

} // namespace zubo
