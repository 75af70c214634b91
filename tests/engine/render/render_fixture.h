#pragma once
// A small offscreen window, a world with the renderer and an orthographic camera showing 100 pixels per
// world unit, centred on the origin. Errors logged during a test fail it unless the test takes them.

#include "engine/base/log.h"
#include "engine/content/resources.h"
#include "engine/host/window.h"
#include "engine/render/graphics.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine::testing {

inline std::string renderData(const std::string& file) {
    return std::string(ZUBOTALE_SOURCE_DIR) + "/tests/data/render/" + file;
}

std::string readText(const std::string& file);

class RenderTest : public ::testing::Test {
public:
    /// 0..255 per channel at a pixel from the bottom left.
    static glm::ivec4 at(const Texture& t, int x, int y);

protected:
    static constexpr int width = 320, height = 180;
    /// World units per pixel is 1/100 with the camera this makes.
    static constexpr float orthographicSize = height / 200.0f;

    void SetUp() override;
    void TearDown() override;
    /// The content folder of the world; override before SetUp runs.
    std::filesystem::path contentFolder = std::filesystem::path(ZUBOTALE_SOURCE_DIR) / "content";

    Camera& makeCamera(glm::vec4 background = {0, 0, 0, 1});
    /// A quad mesh of one colour, `size` world units, drawn with the default material.
    MeshRenderer& makeQuad(glm::vec4 colour, glm::vec3 position, glm::vec2 size = {1, 1}, int order = 0);
    std::shared_ptr<Picture> loadPicture(const std::string& file);
    SpriteRenderer& makeSprite(std::shared_ptr<Picture> picture, glm::vec3 position, float scale = 1);
    /// Draws one frame and reads the screen.
    std::shared_ptr<Texture> drawFrame();
    /// Errors logged so far; the test takes them, so they do not fail it.
    std::vector<std::string> takeErrors();

    Window window;
    std::unique_ptr<World> world;
    Graphics* graphics = nullptr;
    std::vector<std::shared_ptr<Picture>> pictures;
    std::vector<std::string> errors;
    log::Sink previousSink;
};

inline bool near(glm::ivec4 a, glm::ivec4 b, int tolerance = 3) {
    for (int i = 0; i < 4; ++i)
        if (std::abs(a[i] - b[i]) > tolerance) return false;
    return true;
}

} // namespace engine::testing
