/*
 * Checks how a camera converts between world, screen and viewport positions, which camera counts
 * as the main one, and how its velocity is measured. The conversions depend on the global screen
 * size, so the tests that use them set it first. Screen positions are in pixels from the bottom
 * left, with the distance from the camera in z.
 */
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(CameraSpace, ScreenAndWorldRoundTrip) {
    World world;
    screen::setSize({640, 360});
    Object& o = world.create("Camera");
    o.transform().setPosition({3, 2, -10});
    auto& camera = o.add<Camera>();
    camera.orthographicSize = 4;
    struct Case {
        bool orthographic;
        glm::vec4 viewport;
        float angle;
    };
    const Case cases[] = {
        {true, {0, 0, 1, 1}, 0},
        {true, {0.25f, 0.5f, 0.5f, 0.5f}, 30},
        {false, {0, 0, 1, 1}, 0},
        {false, {0.5f, 0, 0.5f, 1}, -20},
    };
    // The last point lies 17 units in front of the camera and the others 10, so the way back works
    // only if z carries the distance.
    const glm::vec3 points[] = {{3, 2, 0}, {5.5f, -1, 0}, {-2, 4, 7}};
    for (const Case& c : cases) {
        camera.orthographic = c.orthographic;
        camera.viewport = c.viewport;
        o.transform().setEulerAngles({0, 0, c.angle});
        for (glm::vec3 p : points) {
            glm::vec3 s = camera.worldToScreen(p);
            glm::vec3 back = camera.screenToWorld(s);
            EXPECT_NEAR(glm::distance(back, p), 0, 1e-3f) << c.orthographic << " " << c.angle;
            glm::vec3 v = camera.worldToViewport(p);
            EXPECT_NEAR(glm::distance(camera.viewportToWorld(v), p), 0, 1e-3f);
        }
        // The camera's axis meets the middle of its viewport, at its distance from the plane.
        glm::vec3 centre = camera.worldToScreen({3, 2, 0});
        // For the viewport {0.25, 0.5, 0.5, 0.5} this is (0.5, 0.75) of the screen, or pixel (320,
        // 270).
        glm::vec2 middle =
            (glm::vec2(c.viewport.x, c.viewport.y) + glm::vec2(c.viewport.z, c.viewport.w) / 2.0f) *
            glm::vec2(640, 360);
        EXPECT_NEAR(centre.x, middle.x, 1e-3f);
        EXPECT_NEAR(centre.y, middle.y, 1e-3f);
        EXPECT_NEAR(centre.z, 10, 1e-4f);
    }
}

TEST(CameraSpace, OrthographicSizeIsHalfTheHeight) {
    World world;
    screen::setSize({400, 200});
    auto& camera = world.create("Camera").add<Camera>();
    camera.orthographicSize = 5;
    // Five units fill half of the 200 pixels, so a unit is 20 pixels: y = 5 is the top edge and x
    // = -10 the left one.
    EXPECT_NEAR(camera.worldToScreen({0, 5, 0}).y, 200, 1e-3f);
    EXPECT_NEAR(camera.worldToScreen({-10, 0, 0}).x, 0, 1e-3f);
}

TEST(CameraSpace, MainPrefersTheTagAndVelocityIsZeroWithoutTime) {
    World world;
    auto& first = world.create("A").add<Camera>();
    Object& tagged = world.create("B");
    tagged.setTag("MainCamera");
    auto& second = tagged.add<Camera>();
    EXPECT_EQ(Camera::main(), &second);
    second.setEnabled(false);
    EXPECT_EQ(Camera::main(), &first);

    // A first frame gives the velocity a position to start from.
    world.runFrames(1);
    first.transform().translate({1, 0, 0});
    world.time().timeScale = 0;
    world.runFrames(1);
    EXPECT_EQ(first.velocity(), glm::vec3(0));
    world.time().timeScale = 1;
    first.transform().translate({1, 0, 0});
    world.runFrames(1);
    // One unit in a frame of a sixtieth of a second is 60 units a second.
    EXPECT_NEAR(first.velocity().x, 60, 1);
}

} // namespace
