#pragma once
// The size of the screen in pixels (the window's drawable). The renderer keeps it up to date; a world
// without one (logic tests, the drive tool without pictures) sees 1280 x 720 or what the host set.

#include <glm/vec2.hpp>

namespace engine::screen {

glm::ivec2 size();
void setSize(glm::ivec2 pixels);

} // namespace engine::screen
