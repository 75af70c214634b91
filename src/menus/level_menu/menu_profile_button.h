#pragma once
// The save-slot button's picture: the icon of the slot in use.

#include "engine/scene/component.h"

#include <vector>

namespace engine {
class Image;
class Picture;
} // namespace engine

namespace zubo {

class MenuProfileButton : public engine::Component {
public:
    /// One per save slot.
    std::vector<engine::Ref<engine::Picture>> profileIcons;
    engine::Ref<engine::Image> profileIconRenderer;

    void frame() override;
};

} // namespace zubo
