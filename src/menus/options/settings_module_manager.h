#pragma once
// The settings page: a vertical list of rows made from templates when the page wakes (graphics detail,
// sound and music, language), with up and down chained from row to row past rows that are hidden.

#include "engine/scene/component.h"
#include "engine/ui/widgets.h"

#include <string>
#include <vector>

namespace zubo {

class ScrollRectEx;
class SettingsModule;

class SettingsModuleManager : public engine::Component {
public:
    // Row templates by resource path; the list makes the quality, audio and language rows.
    std::string switchControlModule, languageModule, audioModule, videoModule, graphicsQualityModule,
        mapControlsModule;
    engine::Ref<ScrollRectEx> scrollRect;
    /// Up and down are the list's outer neighbours; the rest goes to every row.
    engine::Navigation navigation;
    std::vector<engine::Ref<SettingsModule>> modules;

    SettingsModule* CreateModule(const std::string& module);
    void UpdateNavigation();
    SettingsModule* FindPreviousActiveItem(int index) const;
    SettingsModule* FindNextActiveItem(int index) const;

    void wake() override;
    void start() override;
};

} // namespace zubo
