/*
 * Writes one colour of the list into the renderer that wake looks up; SetColorState uses that
 * renderer unchecked, so wake must run first.
 */
#include "level/switches/color_states.h"

namespace zubo {

ENGINE_TYPE(ColorStates, engine::Component) {
    type.field("colors", &ColorStates::colors);
    type.field("firstColorOnAwake", &ColorStates::firstColorOnAwake);
    type.operation("SetColorState", &ColorStates::SetColorState);
}

void ColorStates::wake() {
    svgRenderer = component<engine::Renderer>();
    if (firstColorOnAwake && !colors.empty()) svgRenderer->colour = colors.front();
}

void ColorStates::SetColorState(int index) {
    // With three colours, -1 and 3 are ignored.
    if (index < 0 || index >= int(colors.size())) return;
    svgRenderer->colour = colors[size_t(index)];
}

} // namespace zubo
