/*
 * Fires a shake trigger and reads the offset it puts on the camera's active behaviour. The shake
 * runs on game time, and the offset must return to zero both when it ends and when it is cut
 * short.
 */
#include "hero/camera/camera_fixture.h"

#include "hero/camera/abstract_camera_behaviour.h"
#include "hero/camera/camera_shake_trigger.h"

namespace camera_test {
namespace {

class CameraShakeTest : public CameraFixture {
protected:
    CameraShakeTrigger& trigger() {
        auto& t = world->create("Shaker").add<CameraShakeTrigger>();
        t.intensity = 0.5f;
        t.duration = 0.5f;
        return t;
    }
    glm::vec2 offset() { return controller->activeBehavior()->offset; }
};

TEST_F(CameraShakeTest, ShakesWithinItsIntensityAndEndsUnshaken) {
    spawnRig();
    frames(4);
    trigger().ShakeCamera();
    frame();
    float length = glm::length(offset());
    EXPECT_GT(length, 0.0f);
    EXPECT_LE(length, 0.5f + 1e-5f);
    // Forty frames are 0.67 s, past the duration of 0.5 s.
    frames(40);
    EXPECT_EQ(offset(), glm::vec2(0));
}

TEST_F(CameraShakeTest, StandsStillWhilePausedAndWhenCutShort) {
    spawnRig();
    frames(4);
    CameraShakeTrigger& paused = trigger();
    world->time().timeScale = 0;
    paused.ShakeCamera();
    frames(3);
    EXPECT_EQ(offset(), glm::vec2(0)) << "no offset in frames where game time stands still";
    glm::vec3 still = cameraPosition();
    // With the three frames before, more than 0.5 s of real time passes here, yet the shake still
    // runs once time moves again.
    frames(30);
    EXPECT_EQ(cameraPosition(), still);

    world->time().timeScale = 1;
    frame();
    EXPECT_GT(glm::length(offset()), 0.0f);
    // The offset is read without a frame in between, so deactivating has to clear it by itself.
    paused.object().setActive(false);
    EXPECT_EQ(offset(), glm::vec2(0)) << "cut short";
    frames(3);
    EXPECT_EQ(offset(), glm::vec2(0));
}

TEST_F(CameraShakeTest, AnInactiveTriggerStartsNothing) {
    spawnRig();
    frames(4);
    CameraShakeTrigger& t = trigger();
    t.object().setActive(false);
    t.ShakeCamera();
    frame();
    EXPECT_EQ(offset(), glm::vec2(0));
}

} // namespace
} // namespace camera_test
