#pragma once
// Lays the options screen's pages side by side, each exactly one screen wide, centred on the pager's content;
// again whenever the screen's size changes.

#include "engine/scene/component.h"

namespace engine {
class RectTransform;
}

namespace zubo {

class DrumScroller;

class SettingsCanvasAdjust : public engine::Component {
public:
    engine::Ref<DrumScroller> settingsScreenScroll;
    /// Its width is one page's.
    engine::Ref<engine::RectTransform> settingCanvasTransform;

    void UpdateCanvas();
    void wake() override;
};

} // namespace zubo
