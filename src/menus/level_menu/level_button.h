#pragma once
// One icon of the level menu's row: the level's picture, a crown once the level is completed, and a click
// that tells the menu which page it stands for.

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Image;
} // namespace engine

namespace zubo {

class LevelButton : public engine::Component {
public:
    /// Receives the icon's page index.
    engine::Event<int> onClick;
    engine::Ref<engine::Image> levelImg;
    engine::Ref<engine::Image> crownImg;
    engine::Ref<engine::Button> button;
    int index = 0;

    void Click();
    void setAlpha(float alpha);
    void setCrown(bool crowned);
};

} // namespace zubo
