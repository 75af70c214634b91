/*
 * Drives the camera rig through whole frames of a sixtieth of a second and reads back camera
 * position, zoom, mask state and drawn pixels. The first tests put the hero somewhere and watch
 * the active behaviour pull the camera after him; the iris and letterbox tests start a mask
 * through the static calls of CameraController and count its callbacks. Frame counts carry the
 * meaning here: a forced update holds the camera for two frames, and a mask is sampled before and
 * after its duration has run out.
 */
#include "hero/camera/camera_fixture.h"

#include "hero/camera/abstract_camera_behaviour.h"
#include "hero/camera/black_cam.h"
#include "hero/camera/camera_object_follow.h"
#include "hero/camera/camera_trajectory_follow.h"
#include "hero/camera/cinema_mask_controller.h"
#include "hero/camera/circle_mask.h"
#include "hero/camera/circle_mask_controller.h"

namespace camera_test {
namespace {

class CameraControllerTest : public CameraFixture {};

TEST_F(CameraControllerTest, FollowsItsTargetWithSmoothingAndSnapsOnAForcedUpdate) {
    spawnRig();
    // Past the two frames after the start's forced update, in which a new behaviour would snap.
    frames(4);
    // The rig starts on the trajectory behaviour, so the change to the target below is a real one
    // and leaves trajectory as the last type.
    EXPECT_EQ(controller->activeBehavior(),
              static_cast<AbstractCameraBehaviour*>(controller->cameraTrajectoryFollow.get()));
    controller->setActiveMovementType(CameraMovementTypes::target);
    ASSERT_EQ(controller->activeBehavior(),
              static_cast<AbstractCameraBehaviour*>(controller->cameraObjectFollow.get()));
    EXPECT_EQ(controller->_lastMovementType, CameraMovementTypes::trajectory);

    hero->Teleport({3, 0});
    frame();
    // The limit of 1.5 is half the 3 units he was moved: one frame must start the glide without
    // covering much of it, and 120 frames, two seconds, must finish it.
    float afterOne = cameraPosition().x;
    EXPECT_GT(afterOne, 0.0f);
    EXPECT_LT(afterOne, 1.5f) << "glides, does not jump";
    frames(120);
    EXPECT_NEAR(cameraPosition().x, 3, 0.01f);
    EXPECT_FLOAT_EQ(cameraPosition().z, -10);

    hero->Teleport({5, 1});
    // No frame runs between this call and the checks, so the camera has to be moved inside the
    // call itself.
    CameraController::ForceUpdate();
    EXPECT_FLOAT_EQ(cameraPosition().x, 5);
    EXPECT_FLOAT_EQ(cameraPosition().y, 1);
    // Two frames after a forced update the camera stays where it was put; the third glides again.
    hero->Teleport({6, 1});
    frames(2);
    EXPECT_FLOAT_EQ(cameraPosition().x, 5);
    frame();
    EXPECT_GT(cameraPosition().x, 5);
}

TEST_F(CameraControllerTest, ZoomSetsTheSizeAndTheParallaxFieldOfView) {
    spawnRig();
    ASSERT_FLOAT_EQ(controller->defaultZoom(), 5);
    struct Case {
        float zoom, size, fieldOfView;
    };
    // The values fit twelve degrees for each unit of size, held between 1 and 100: 2.5 gives 30,
    // 10 gives 100 and not 120, 0.05 gives 1 and not 0.6. A zoom of 0 ends at the smallest size,
    // 0.05.
    const Case cases[] = {{10, 10, 100}, {2.5f, 2.5f, 30}, {0.05f, 0.05f, 1}, {0, 0.05f, 1}};
    for (const Case& c : cases) {
        controller->setZoom(c.zoom);
        EXPECT_FLOAT_EQ(controller->zoom(), c.size) << c.zoom;
        EXPECT_FLOAT_EQ(controller->paralaxCameraNear->fieldOfView, c.fieldOfView) << c.zoom;
        EXPECT_FLOAT_EQ(controller->paralaxCameraFar->fieldOfView, c.fieldOfView) << c.zoom;
    }
}

TEST_F(CameraControllerTest, AZoomFactorGlidesToItsSizeAndAnnouncesItOnce) {
    spawnRig();
    frames(4);
    CameraObjectFollow& follow = *controller->cameraObjectFollow;
    // The factor divides the default size: 5 / 2 = 2.5 is where the glide ends.
    follow.zoom = 2;
    // Arms the announcement. It is expected to be false again once the event has fired, so a later
    // zoom has to arm it anew.
    follow.onZoomFinishedTriggerUsed = true;
    int finished = 0;
    follow.onZoomFinished().add([&] { ++finished; });
    controller->setActiveMovementType(CameraMovementTypes::target);
    frame();
    EXPECT_GT(controller->zoom(), 2.5f);
    EXPECT_EQ(finished, 0);
    frames(120);
    EXPECT_NEAR(controller->zoom(), 2.5f, 0.01f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(follow.onZoomFinishedTriggerUsed);
}

TEST_F(CameraControllerTest, TheDefaultBehaviourIsResetEvenWhenActive) {
    spawnRig();
    frames(3);
    AbstractCameraBehaviour& trajectory = *controller->activeBehavior();
    // The offset serves as a marker: it survives a call that does nothing and is cleared when the
    // behaviour is activated again.
    trajectory.offset = {0.5f, 0.5f};
    controller->setActiveMovementType(CameraMovementTypes::trajectory);
    EXPECT_EQ(trajectory.offset, glm::vec2(0.5f, 0.5f)) << "the same type changes nothing";
    controller->ActivateDefaultBehaviour();
    EXPECT_EQ(trajectory.offset, glm::vec2(0)) << "deactivated and activated again";
    EXPECT_TRUE(trajectory.active());
    EXPECT_FALSE(controller->cameraObjectFollow->enabled());
}

TEST_F(CameraControllerTest, ASecondControllerIsRefusedRegistration) {
    spawnRig();
    Object* second = world->instantiate("CameraRig");
    ASSERT_TRUE(second);
    frame();
    // Taking the logged error also keeps the fixture from failing the test over it.
    auto logged = takeErrors();
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("Camera Movement Controller should be singleton!!!"), std::string::npos);
    EXPECT_EQ(CameraController::instance(), controller);
    // The refused controller is still in the world, yet it does not move up when the registered
    // one goes: the instance becomes null.
    destroy(rig);
    frame();
    EXPECT_EQ(CameraController::instance(), nullptr);
}

TEST_F(CameraControllerTest, CheckFrustumCountsTouchingEdges) {
    spawnRig();
    frame();
    const ViewBounds& view = controller->frustumBounds();
    EXPECT_NEAR(view.size().y, 10, 1e-4f);
    EXPECT_NEAR(view.size().x, 10 * float(width) / float(height), 1e-3f);
    float left = view.min.x;
    EXPECT_TRUE(controller->CheckFrustum(ViewBounds{{left - 2, 0, 0}, {left, 1, 0}}));
    EXPECT_FALSE(controller->CheckFrustum(ViewBounds{{left - 2, 0, 0}, {left - 0.01f, 1, 0}}));
    Object& rock = world->create("Rock");
    rock.transform().setPosition({left - 1, 0, 0});
    // Relative to the rock at left - 1, the box spans left - 1 to left, so it touches the view's
    // edge and counts as seen. Read as a world box it would lie near the middle and pass as well,
    // but it must come back unchanged either way.
    ViewBounds relative{{0, 0, 0}, {1, 1, 0}};
    EXPECT_TRUE(controller->CheckFrustum(rock, relative));
    EXPECT_EQ(relative.min, glm::vec3(0)) << "the caller's box is not moved";
}

// ---- The iris and the letterbox ----

class IrisTest : public CameraFixture {
protected:
    static constexpr int centreX = width / 2, centreY = height / 2;
    bool black(glm::ivec4 p) { return p.r < 8 && p.g < 8 && p.b < 8; }
};

TEST_F(IrisTest, ClosesAndOpensOverItsDurationInRealTimeAndCallsBackOnce) {
    spawnRig();
    BlackCam::Create();
    frame();
    ASSERT_TRUE(BlackCam::visible());
    world->time().timeScale = 0; // the iris runs while the game is paused

    int closed = 0, opened = 0;
    // Starting the transition also hides the black cover, before any frame has run.
    CameraController::ShowTransition(true, 1, &hero->object(), [&] {
        ++closed;
        // The completion may start the next iris.
        CameraController::ShowTransition(false, 0.5f, &hero->object(), [&] { ++opened; });
    });
    EXPECT_FALSE(BlackCam::visible());
    CircleMaskController& mask = *controller->circleMaskController;
    EXPECT_EQ(mask.object().name(), "Circle Mask");
    // Fully open means a radius that reaches from the hole's centre to the farthest point of the
    // mask's rectangle.
    float full = CameraController::longestDistance(mask.center(), mask.worldRect());
    EXPECT_FLOAT_EQ(mask.radius(), full);

    frames(40);
    EXPECT_GT(mask.radius(), 0.0f);
    EXPECT_LT(mask.radius(), full);
    EXPECT_TRUE(mask.object().activeSelf());
    EXPECT_FALSE(black(pixel(centreX, centreY))) << "the hole over the hero";
    EXPECT_TRUE(black(pixel(0, 0))) << "the corners are closed";
    EXPECT_EQ(closed, 0);

    // With the 40 frames before, 62 have run, just over the one second of the closing. The mask
    // object stays active because a closed iris must keep covering the view.
    frames(22);
    EXPECT_EQ(closed, 1);
    EXPECT_FLOAT_EQ(mask.radius(), 0);
    EXPECT_TRUE(mask.object().activeSelf());
    frame();
    EXPECT_TRUE(black(pixel(centreX, centreY))) << "closed: black over the view";

    // The opening lasts 0.5 s, 30 frames, and began inside the closing's callback, so these frames
    // take it past its end. Once open, the mask object is switched off.
    frames(35);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(mask.object().activeSelf());
    frame();
    EXPECT_FALSE(black(pixel(centreX, centreY)));
    EXPECT_FALSE(black(pixel(0, 0)));
}

TEST_F(IrisTest, FollowsAMovingTargetAndReusesOneMesh) {
    spawnRig();
    frame();
    CameraController::ShowTransition(true, 2, &hero->object());
    frames(2);
    CircleMaskController& mask = *controller->circleMaskController;
    const Mesh* first = mask.mask->meshFilter->sharedMesh.get();
    EXPECT_NEAR(mask.center().x, 0, 1e-4f);
    hero->Teleport({2.5f, 0});
    CameraController::ForceUpdate();
    // The forced update put the camera at 2.5 and holds it there for two frames, so the hero is
    // exactly 2 units to its right when the centre is read. A third frame would let the camera
    // glide and shift the result.
    hero->Teleport({4.5f, 0});
    frames(2);
    // The hole sits over the hero, in units of half the view height: 2 units right of a camera of size 5.
    EXPECT_NEAR(mask.center().x, 2 / 5.0f, 1e-3f);
    EXPECT_EQ(mask.mask->meshFilter->sharedMesh.get(), first);
}

TEST_F(IrisTest, ADurationOfZeroEndsAtTheCurvesStart) {
    spawnRig();
    frame();
    int done = 0;
    CameraController::ShowTransition(true, 0, &hero->object(), [&] { ++done; });
    CircleMaskController& mask = *controller->circleMaskController;
    float full = CameraController::longestDistance(mask.center(), mask.worldRect());
    frame();
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(mask.object().activeSelf());
    EXPECT_FLOAT_EQ(mask.radius(), full) << "closed at once, yet open";
}

TEST_F(IrisTest, ALetterboxRestartedBeforeItEndsCallsOnlyTheSecondCallback) {
    spawnRig();
    frame();
    int first = 0, second = 0;
    CameraController::ShowCinematic(true, 1, [&] { ++first; });
    frames(30);
    CinemaMaskController& bars = *controller->cinemaMaskController;
    EXPECT_GT(bars.progress(), 0.1f);
    EXPECT_LT(bars.progress(), 0.9f);
    EXPECT_TRUE(black(pixel(centreX, height - 2)));
    EXPECT_FALSE(black(pixel(centreX, centreY)));

    // About half of the first run has passed, but the second does not carry on from there: it
    // begins at progress 1 and drops the first callback for good.
    CameraController::ShowCinematic(false, 1, [&] { ++second; });
    EXPECT_FLOAT_EQ(bars.progress(), 1) << "restarts from full bars";
    frames(65);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(bars.object().activeSelf());
    frame();
    EXPECT_FALSE(black(pixel(centreX, height - 2)));
}

TEST(BlackCamWithoutOne, ReadsHiddenAndIgnoresWrites) {
    // A bare world holds no such object. The static calls must cope with that, and a write must
    // not create one.
    World world;
    EXPECT_FALSE(BlackCam::visible());
    BlackCam::setVisible(true);
    EXPECT_FALSE(BlackCam::visible());
    EXPECT_EQ(BlackCam::_instance->get(), nullptr);
}

} // namespace
} // namespace camera_test
