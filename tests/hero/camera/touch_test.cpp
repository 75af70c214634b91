/*
 * Sends taps to colliders in the world, from the queued mouse event to the events of
 * TouchCollider, and queries the two raycasters directly. World points are turned into screen
 * points through the rig's camera, so the rig must exist and have run a frame first. Click delays
 * depend on the host's clock, which the tests move by hand.
 */
#include "hero/camera/camera_fixture.h"

#include "engine/host/host.h"
#include "hero/touch/camera_raycast.h"
#include "hero/touch/touch_2d_raycaster.h"
#include "hero/touch/touch_collider.h"

namespace camera_test {
namespace {

// Shared by the tappable objects and the raycast mask of the second camera, which must agree for a
// hit.
constexpr int touchLayer = 16;

class TouchTest : public CameraFixture {
protected:
    TouchCollider& tappable(glm::vec3 at, const char* name = "Rock") {
        Object& o = world->create(name);
        o.setLayer(touchLayer);
        o.transform().setPosition(at);
        o.add<BoxCollider>();
        return o.add<TouchCollider>();
    }
    glm::vec2 onScreen(glm::vec3 p) { return glm::vec2(controller->camera().worldToScreen(p)); }
    // Needs the world to run on a FakeHost; with another host the reference cast throws.
    void advanceClock(double seconds) { dynamic_cast<FakeHost&>(world->host()).advance(seconds); }
};

TEST_F(TouchTest, ATapReachesTheEventsItsSwitchesAndButtonsAllow) {
    spawnRig();
    frame();
    TouchCollider& rock = tappable({2, 1, 0});
    rock.supportOnClick = rock.supportOnDown = rock.supportOnUp = true;
    std::vector<std::string> heard;
    rock.onClick().add([&](const PointerPtr& p) {
        heard.push_back("click");
        EXPECT_EQ(p->button, 0);
    });
    rock.onDown().add([&](const PointerPtr&) { heard.push_back("down"); });
    rock.onUp().add([&](const PointerPtr&) { heard.push_back("up"); });
    rock.onEnter().add([&](const PointerPtr&) { heard.push_back("enter"); });

    click(onScreen({2, 1, 0}));
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "up", "click"})) << "enter is switched off";

    heard.clear();
    float clickedAt = rock.lastClickTime;
    // Moves the clock so that a right click wrongly stored as the last click would show as a
    // different time.
    advanceClock(1);
    click(onScreen({2, 1, 0}), SDL_BUTTON_RIGHT);
    EXPECT_TRUE(heard.empty()) << "the right button passes a left-button filter by";
    EXPECT_EQ(rock.lastClickTime, clickedAt);

    rock.setInteractable(false);
    click(onScreen({2, 1, 0}));
    EXPECT_TRUE(heard.empty());
    rock.setInteractable(true);
    click(onScreen({-3, 1, 0}));
    EXPECT_TRUE(heard.empty()) << "a tap beside it";
}

TEST_F(TouchTest, TapsInsideTheClickDelayAreDroppedAndRestartIt) {
    spawnRig();
    frame();
    TouchCollider& rock = tappable({0, 1, 0});
    rock.supportOnClick = true;
    rock.minClickDelay = 0.5f;
    int clicks = 0;
    rock.onClick().add([&](const PointerPtr&) { ++clicks; });
    advanceClock(5);
    // With a delay of 0.5 s the taps come at 0, 0.3, 0.6 and 1.2 s. The third is 0.6 s after the
    // counted click but 0.3 s after the dropped tap, which restarted the delay, so it is dropped
    // too; the fourth follows after 0.6 s and counts.
    const double gaps[] = {0, 0.3, 0.3, 0.6};
    const int expected[] = {1, 1, 1, 2};
    for (size_t i = 0; i < std::size(gaps); ++i) {
        advanceClock(gaps[i]);
        click(onScreen({0, 1, 0}));
        EXPECT_EQ(clicks, expected[i]) << "tap " << i;
    }
}

TEST_F(TouchTest, TheTouchRaycasterRanksByRoundedDepthThenDistance) {
    spawnRig();
    frame();
    auto& raycaster = rig->add<Touch2DRaycaster>();
    struct Case {
        float zA, zB;
        const char* winner;
    };
    // Depth is rounded to hundredths: 0.004 becomes 0 and 0.006 becomes 0.01, so the nearer one
    // wins by depth. 0.0049 and 0.004 both become 0, and the shorter distance decides for B.
    const Case cases[] = {{0.004f, 0.006f, "A"}, {0.006f, 0.004f, "B"}, {0.0049f, 0.004f, "B"}};
    for (const Case& c : cases) {
        Object& a = tappable({0, 1, c.zA}, "A").object();
        Object& b = tappable({0, 1, c.zB}, "B").object();
        std::vector<RaycastResult> results;
        raycaster.raycast(onScreen({0, 1, 0}), results);
        ASSERT_EQ(results.size(), 2u);
        std::stable_sort(results.begin(), results.end(), [](const RaycastResult& x, const RaycastResult& y) {
            return x.depth != y.depth ? x.depth > y.depth : x.distance < y.distance;
        });
        EXPECT_EQ(results[0].object->name(), c.winner) << c.zA << " " << c.zB;
        // Removed at once, or the next case would find more than two hits.
        destroyImmediate(&a);
        destroyImmediate(&b);
    }
}

TEST_F(TouchTest, TheCameraRegistryAnswersFromTheDeepestCamera) {
    spawnRig();
    frame();
    TouchCollider& rock = tappable({0, 1, 0});
    Object& other = world->create("Other eye");
    other.transform().setPosition({0, 0, -10});
    auto& second = other.add<Camera>();
    second.depth = 1;
    second.orthographicSize = 5;
    // This camera draws nothing, yet its raycast has a mask of its own and still finds the rock.
    second.cullingMask = 0;
    auto& secondRaycast = other.add<CameraRaycast>();
    secondRaycast.raycastMask = LayerMask::of({touchLayer});
    ASSERT_EQ(CameraRaycast::GetCameras()->size(), 2u);
    EXPECT_EQ(CameraRaycast::GetCameras()->front().get(), &secondRaycast);

    Collider* hit = nullptr;
    EXPECT_TRUE(CameraRaycast::Raycast(onScreen({0, 1, 0}), hit));
    EXPECT_EQ(hit, rock._collider2D.get());
    EXPECT_TRUE(CameraRaycast::Raycast(onScreen({0, 1, 0}), rock._collider2D.get()));
    EXPECT_FALSE(CameraRaycast::Raycast(onScreen({-3, 1, 0}), hit));

    // Worked out now because the conversion needs the rig's camera, which is destroyed before the
    // last query.
    glm::vec2 overRock = onScreen({0, 1, 0});
    destroyImmediate(&other);
    destroyImmediate(rig);
    // With no camera registered the list itself is null, not empty, so callers must check it
    // before use.
    EXPECT_EQ(CameraRaycast::GetCameras(), nullptr);
    EXPECT_FALSE(CameraRaycast::Raycast(overRock, hit));
}

} // namespace
} // namespace camera_test
