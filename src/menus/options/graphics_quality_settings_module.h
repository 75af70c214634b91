#pragma once
// One button per detail level (the custom level's button is hidden); the chosen one is underlined.

#include "menus/options/quality_button.h"
#include "menus/options/settings_module.h"

#include <vector>

namespace zubo {

class GraphicsQualitySettingsModule : public SettingsModule {
public:
    std::vector<QualityButton> qualityButtons;

    void OnSelectGraphics(GraphicsSettings detail);
    void SetGraphicsButtonsSelection();
    void UpdateMenu();
    engine::Button* FindPreviousActiveItem(int index) const;
    engine::Button* FindNextActiveItem(int index) const;
    void UpdateNavigation(const engine::Navigation& navigation) override;

    void wake() override;
};

} // namespace zubo
