#pragma once
// Recolours the picture on its object to one of a list of colours, by index.

#include "engine/render/renderer.h"
#include "engine/scene/component.h"

#include <glm/vec4.hpp>

#include <vector>

namespace zubo {

class ColorStates : public engine::Component {
public:
    std::vector<glm::vec4> colors;
    bool firstColorOnAwake = true;
    engine::Ref<engine::Renderer> svgRenderer;

    /// Indexes outside the list change nothing.
    void SetColorState(int index);

    void wake() override;
};

} // namespace zubo
