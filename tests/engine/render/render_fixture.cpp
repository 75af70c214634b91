/*
 * Sets up and tears down the window, world and renderer behind each rendering test, and supplies
 * the helpers that place objects and read pixels back. SetUp diverts the log before anything else,
 * so errors from startup are collected as well, and TearDown restores it last, then fails the test
 * if any were left untaken. Objects made by the helpers belong to the world and die with it.
 */
#include "engine/render/render_fixture.h"
#include "engine/audio/audio.h"

#include "engine/render/camera.h"

#include <fstream>
#include <sstream>

namespace engine::testing {

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string and no error.
std::string readText(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void RenderTest::SetUp() {
    previousSink = log::setSink([this](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) errors.emplace_back(text);
    });
    WindowOptions options;
    options.width = width;
    options.height = height;
    options.vsync = false;
    // On failure this returns from SetUp with the world and graphics still null.
    ASSERT_TRUE(window.open(options)) << window.error();
    auto resources = std::make_shared<Resources>(contentFolder);
    registerRenderAssets(*resources);
    WorldOptions worldOptions;
    worldOptions.resources = resources;
    world = std::make_unique<World>(worldOptions);
    // Measured in pixels, which on a high-density display can differ from the window size asked
    // for.
    glm::ivec2 drawable = window.drawableSize();
    installGraphics(*world, drawable.x, drawable.y);
    // Templates name their sounds; a silent mixer lets them load without a sound card.
    installAudio(*world, AudioOutput::Silent);
    // Points into the world, so it must not be used once the world is reset.
    graphics = &world->module<Graphics>();
}

void RenderTest::TearDown() {
    pictures.clear();
    // The log is still diverted here, so errors raised while the world shuts down count too.
    world.reset();
    log::setSink(previousSink);
    EXPECT_TRUE(errors.empty()) << "unexpected error: " << (errors.empty() ? "" : errors.front());
}

std::vector<std::string> RenderTest::takeErrors() {
    return std::exchange(errors, {});
}

Camera& RenderTest::makeCamera(glm::vec4 background) {
    Object& o = world->create("Camera");
    o.transform().setPosition({0, 0, -10});
    auto& c = o.add<Camera>();
    // Half the view's height: 0.9 units up and down puts 180 pixels on 1.8 units, or 100 per unit.
    c.orthographicSize = orthographicSize;
    c.background = background;
    return c;
}

MeshRenderer& RenderTest::makeQuad(glm::vec4 colour, glm::vec3 position, glm::vec2 size, int order) {
    Object& o = world->create("Quad");
    o.transform().setPosition(position);
    o.transform().setLocalScale({size, 1});
    auto& filter = o.add<MeshFilter>();
    filter.sharedMesh = Mesh::quad();
    auto& r = o.add<MeshRenderer>();
    r.colour = colour;
    r.sortingOrder = order;
    return r;
}

std::shared_ptr<Picture> RenderTest::loadPicture(const std::string& file) {
    auto p = std::make_shared<Picture>();
    // The result is not checked; a failed load shows up through its logged error.
    p->load(readText(renderData(file)), file);
    pictures.push_back(p);
    return p;
}

SpriteRenderer& RenderTest::makeSprite(std::shared_ptr<Picture> picture, glm::vec3 position, float scale) {
    Object& o = world->create("Sprite");
    o.transform().setPosition(position);
    o.transform().setLocalScale(glm::vec3(scale));
    auto& s = o.add<SpriteRenderer>();
    // Only the raw pointer is kept, so the caller must hold the picture for as long as the sprite
    // draws.
    s.picture = picture.get();
    return s;
}

std::shared_ptr<Texture> RenderTest::drawFrame() {
    world->frame(1.0 / 60);
    return graphics->capture();
}

glm::ivec4 RenderTest::at(const Texture& t, int x, int y) {
    // Rows start at the bottom and x and y must lie inside the texture. Red is the lowest byte:
    // 0xffff0000 reads as {0, 0, 255, 255}.
    uint32_t p = t.pixels()[size_t(y) * size_t(t.width()) + size_t(x)];
    return {int(p & 0xffu), int((p >> 8) & 0xffu), int((p >> 16) & 0xffu), int(p >> 24)};
}

} // namespace engine::testing
