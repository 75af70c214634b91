/*
 * Checks that a screen point finds a physics collider through a camera, and that a layer mask or
 * disabling the raycaster hides it. Each test projects a world point to the screen and sends it
 * back through `raycastAll`.
 */
#include "input_fixture.h"

#include "engine/input/world_raycaster.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

using namespace input_test;

namespace {

class WorldRaycasterTest : public InputFixture {
protected:
    Camera* camera = nullptr;
    WorldRaycaster* raycaster = nullptr;
    Object* rock = nullptr;

    WorldRaycasterTest() {
        installPhysics(world);
        Object& eye = world.create("Camera");
        eye.transform().setPosition({0, 0, -10});
        camera = &eye.add<Camera>();
        camera->depth = 3;
        // Sits on the same object as the camera it looks through.
        raycaster = &eye.add<WorldRaycaster>();
        rock = &world.create("Rock");
        rock->transform().setPosition({2, 1, 0});
        rock->add<BoxCollider>();
    }
    /// Where a world point shows on the screen.
    glm::vec2 onScreen(glm::vec3 world) const { return glm::vec2(camera->worldToScreen(world)); }
};

TEST_F(WorldRaycasterTest, FindsTheColliderUnderThePointThroughTheCamera) {
    // Off the rock's centre at (2, 1), so the positions below must come from the hit itself and
    // not from the object.
    auto hits = pointers->raycastAll(onScreen({2.2f, 0.9f, 0}));
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].object.get(), rock);
    EXPECT_EQ(hits[0].camera.get(), camera);
    EXPECT_EQ(hits[0].depth, 3);
    EXPECT_NEAR(hits[0].worldPosition.x, 2.2f, 1e-3);
    EXPECT_NEAR(hits[0].worldPosition.y, 0.9f, 1e-3);
    EXPECT_NEAR(hits[0].distance, 10, 0.1);
    EXPECT_TRUE(pointers->raycastAll(onScreen({3.6f, 1, 0})).empty());
}

TEST_F(WorldRaycasterTest, TheLayerMaskAndDisablingItMakeTheWorldDeaf) {
    glm::vec2 point = onScreen({2, 1, 0});
    rock->setLayer(8);
    // Clears bit 8 alone, the rock's layer, and leaves the others visible.
    raycaster->layerMask = ~(1u << 8);
    EXPECT_TRUE(pointers->raycastAll(point).empty());
    raycaster->layerMask = ~0u;
    EXPECT_EQ(pointers->raycastAll(point).size(), 1u);
    // The full mask just found the rock, so the empty result can only come from disabling.
    raycaster->setEnabled(false);
    EXPECT_TRUE(pointers->raycastAll(point).empty());
}

} // namespace
