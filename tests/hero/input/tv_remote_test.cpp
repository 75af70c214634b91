#include "hero/camera/camera_fixture.h"

#include "core/screens/canvas_switcher.h"
#include "engine/host/host.h"
#include "hero/input/player_cursor.h"
#include "hero/input/tv_remote_input_attacher.h"
#include "hero/input/zbo_apple_tv_input.h"
#include "hero/touch/touch_collider.h"

namespace camera_test {
namespace {

using zubo::PlayerCursor;
using zubo::ZBOAppleTVInput;

/// A TV box without its remote: the stand-in reads the arrows as the touch surface and Tab as "Cursor
/// Mode". Three touchable objects stand in a row in the camera's view.
class TvRemoteTest : public CameraFixture {
protected:
    Collider *left = nullptr, *middle = nullptr, *right = nullptr;

    void SetUp() override {
        CameraFixture::SetUp();
        static_cast<FakeHost&>(world->host()).setPlatform(Platform::AppleTV);
        spawnRig();
        hero->object().add<zubo::TvRemoteInputAttacher>();
        left = &touchable("Left", {-3, 0.5f});
        middle = &touchable("Middle", {0.5f, 0.5f});
        right = &touchable("Right", {3, 0.5f});
        zubo::CanvasSwitcher::instance()->showScreenNow("GAME", false);
        frames(3);
    }
    Collider& touchable(const char* name, glm::vec2 at) {
        Object& o = world->create(name);
        o.setLayer(16);
        o.transform().setPosition({at, 0});
        return o.add<BoxCollider>();
    }
    /// Holds a key for that many seconds of frames, then lets go and lets the pointer settle.
    void hold(SDL_Scancode code, float seconds) {
        key(code, true);
        frames(int(seconds * 60));
        key(code, false);
        frames(30);
    }
    ZBOAppleTVInput* remote() const { return hero->GetInput<ZBOAppleTVInput>(); }
    std::string selected() const {
        Collider* c = remote()->selectedCollider();
        return c ? c->object().name() : "nothing";
    }
    /// Flicks and reselections run on real time: the host's clock goes with the frames.
    void frame(double seconds = 1.0 / 60) {
        static_cast<FakeHost&>(world->host()).advance(seconds);
        world->frame(seconds);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            frame();
    }
};

TEST_F(TvRemoteTest, ThePointerRestsOnAnObjectAndAFlickOrAPushSelectsTheNextOneThatWay) {
    ASSERT_NE(remote(), nullptr);
    EXPECT_FALSE(PlayerCursor::active);
    hold(SDL_SCANCODE_TAB, 1.0f / 60);
    ASSERT_TRUE(PlayerCursor::active);
    // Nearest to where the pointer was: the screen's centre, as no object was in view when it started.
    EXPECT_EQ(selected(), "Middle");

    // A short tap is a flick; a longer hold leans the pointer over to the next object.
    hold(SDL_SCANCODE_RIGHT, 0.15f);
    EXPECT_EQ(selected(), "Right");
    hold(SDL_SCANCODE_LEFT, 0.7f);
    EXPECT_EQ(selected(), "Middle");
    hold(SDL_SCANCODE_LEFT, 0.15f);
    EXPECT_EQ(selected(), "Left");
    // Nothing lies further left: the selection stays.
    hold(SDL_SCANCODE_LEFT, 0.15f);
    EXPECT_EQ(selected(), "Left");

    // "Cursor Click" taps the object the pointer rests on.
    auto& tap = left->object().add<zubo::TouchCollider>();
    tap.supportOnClick = true;
    int clicks = 0;
    tap.onClick().add([&](const PointerPtr&) { ++clicks; });
    hold(SDL_SCANCODE_C, 0.1f);
    EXPECT_EQ(clicks, 1);

    // The pointer sits on the selection, shown, and the hero fades to a quarter.
    glm::vec3 onScreen = controller->camera().worldToScreen({-3, 0.5f, 0});
    EXPECT_NEAR(PlayerCursor::position->x, onScreen.x, 2);
    EXPECT_NEAR(PlayerCursor::alpha, 1, 0.01f);
    EXPECT_FALSE(PlayerCursor::dotted);
    EXPECT_NEAR(hero->zboRenderer->sharedMaterial()->colour().a, 0.25f, 0.01f);

    hold(SDL_SCANCODE_TAB, 1.0f / 60);
    frames(180);
    EXPECT_FALSE(PlayerCursor::active);
    EXPECT_NEAR(hero->zboRenderer->sharedMaterial()->colour().a, 1, 0.01f);
}

TEST_F(TvRemoteTest, AnObjectThatLeavesTheViewIsReplacedByTheNearestWithinHalfASecond) {
    hold(SDL_SCANCODE_TAB, 1.0f / 60);
    ASSERT_EQ(selected(), "Middle");
    middle->object().transform().setPosition({-40, 0.5f, 0});
    frames(31);
    EXPECT_EQ(selected(), "Right") << "the nearest to where the pointer rested";
    left->object().setActive(false);
    right->object().setActive(false);
    frames(31);
    EXPECT_EQ(selected(), "nothing");
    EXPECT_TRUE(PlayerCursor::dotted);
}

TEST_F(TvRemoteTest, OffTheGameScreenThePointerIsOffAndWithTheSourceGoneItStaysOff) {
    hold(SDL_SCANCODE_TAB, 1.0f / 60);
    ASSERT_TRUE(PlayerCursor::active);
    zubo::CanvasSwitcher::instance()->showScreenNow("PAUSE", false);
    frame();
    EXPECT_FALSE(PlayerCursor::active);
    EXPECT_EQ(PlayerCursor::alpha.get(), 0);
    zubo::CanvasSwitcher::instance()->showScreenNow("GAME", false);
    hero->UpdatePlayerInput();
    EXPECT_EQ(ZBOAppleTVInput::instance(), nullptr);
    frames(2);
    ASSERT_NE(remote(), nullptr) << "put back beside the new touch source";
    EXPECT_EQ(ZBOAppleTVInput::instance(), remote());
}

} // namespace
} // namespace camera_test
