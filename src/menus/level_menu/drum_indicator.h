#pragma once
// A row of small buttons, one per page of a scroller, that slides so that the current page's button stays
// in the middle; the current button is at full opacity and the others at half. "Previous Tab" and "Next
// Tab" page the scroller and move the selection along the row. The component and its row sit on one
// object: the row's children are the buttons.

#include "engine/scene/component.h"

#include <glm/vec2.hpp>

#include <vector>

namespace engine {
class Button;
class HorizontalLayoutGroup;
class RectTransform;
class Text;
} // namespace engine

namespace zubo {

class DrumScroller;
class LevelButton;

class DrumIndicator : public engine::Component {
public:
    engine::Ref<engine::HorizontalLayoutGroup> indicator;
    engine::Ref<DrumScroller> scroller;
    /// Width of one button in the row.
    float iconSize = 60;
    int componentCount = 0;
    engine::Ref<engine::RectTransform> indicatorTransform;
    float rectWidth = 0;
    std::vector<engine::Ref<engine::Button>> buttons;

    void onDrumScrollerChange(glm::vec2 position);
    /// Dims every entry but the current one; `position` is the scroller's horizontal position.
    virtual void chageColors(float position) { (void)position; }
    void chagePosition(float position);

    void enable() override;
    void frame() override;

protected:
    /// The variant's own list, collected when enabled.
    virtual void collectEntries() {}
    /// Alpha of entry i of n at the position.
    static float alphaOf(size_t i, size_t n, float position);
};

/// Dims the level menu's icons and crowns those of the levels the slot has completed.
class DrumIndicatorSVG : public DrumIndicator {
public:
    std::vector<engine::Ref<LevelButton>> buttonImages;
    void chageColors(float position) override;

protected:
    void collectEntries() override;

private:
    void setCrowns();
};

/// Dims text labels.
class DrumIndicatorText : public DrumIndicator {
public:
    std::vector<engine::Ref<engine::Text>> buttonTexts;
    void chageColors(float position) override;

protected:
    void collectEntries() override;
};

} // namespace zubo
