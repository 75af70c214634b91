/*
 * Checks that the camera jumps together with a rider when his platform teleports. The rig is
 * spawned and given a few frames to settle, then the platform is built under the hero and he is
 * entered by hand.
 */
#include "hero/camera/camera_fixture.h"

#include "level/platforms/core_platform.h"

namespace camera_test {
namespace {

class CorePlatformCameraTest : public CameraFixture {};

TEST_F(CorePlatformCameraTest, ATeleportingPlatformTakesTheViewWithItsRider) {
    spawnRig();
    frames(4);
    controller->setActiveMovementType(CameraMovementTypes::target);
    Object& o = world->create("Platform");
    // Kept inactive until the body and the collider are complete, so the platform wakes with both
    // in place.
    o.setActive(false);
    o.transform().setPosition({0, -0.5f, 0});
    o.add<Body>().setKind(BodyKind::Kinematic);
    o.add<BoxCollider>().setSize({6, 1});
    auto& platform = o.add<CorePlatform>();
    o.setActive(true);
    platform.CharacterEnter(hero);

    platform.Teleport({8, -0.5f});
    // No frame runs after the teleport, so the hero and the view must both have moved within the
    // call.
    EXPECT_NEAR(hero->position().x, 8, 1e-3f);
    EXPECT_NEAR(cameraPosition().x, 8, 1e-3f) << "the view swept after him instead of jumping";
}

} // namespace
} // namespace camera_test
