/*
 * Holds the one screen size callers share, 1280 x 720 until set, neither side below one pixel.
 */
#include "engine/render/screen.h"

#include "engine/base/global.h"

#include <glm/common.hpp>

namespace engine::screen {
namespace {
Global<glm::ivec2> screenSize{1280, 720};
}

glm::ivec2 size() {
    return screenSize.get();
}
void setSize(glm::ivec2 pixels) {
    screenSize = glm::max(pixels, glm::ivec2(1));
}

} // namespace engine::screen
