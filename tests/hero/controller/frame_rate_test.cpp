#include "hero/hero_fixture.h"

#include <algorithm>
#include <cmath>

using namespace hero_test;

namespace {

/// What one walk and jump looked like at one frame rate.
struct Journey {
    float walkSpeed = 0;   ///< units per second, from the body
    float rise = 0;        ///< highest feet above standing
    float airDistance = 0; ///< from take-off to landing
    float airSeconds = 0;  ///< game time off the ground
    float worstStride = 0; ///< largest relative error of one frame's drawn move while walking
    bool movedEveryFrame = true;
};

/// The same walk and jump at any frame rate: the step stays 0.02 s, so only the interpolation of what is
/// drawn and the frames in which input is latched change.
class FrameRateTest : public HeroFixture {
protected:
    Journey walkAndJump(double fps) {
        World fresh{contentOptions()};
        freshWorld(fresh);
        ground(0, 80);
        ZBOCharacterController& zubo = spawnHero({-15, 0.001f});
        auto frameAt = [&] { engine::world().frame(1.0 / fps); };
        auto runFor = [&](float seconds) {
            for (int i = 0; i < int(std::lround(seconds * fps)); ++i)
                frameAt();
        };
        Journey r;
        runFor(0.5f);
        float standing = zubo.position().y;

        key(SDL_SCANCODE_D, true);
        runFor(1);
        // A steady walk: the body's speed, and how evenly the drawn hero moves from frame to frame.
        float bodyStart = zubo.position().x;
        float drawnLast = zubo.transform().position().x;
        const float expectedStride = 2.5f / float(fps);
        for (int i = 0; i < int(std::lround(0.5 * fps)); ++i) {
            frameAt();
            float drawn = zubo.transform().position().x;
            float stride = drawn - drawnLast;
            drawnLast = drawn;
            r.movedEveryFrame = r.movedEveryFrame && stride > 0;
            r.worstStride = std::max(r.worstStride, std::abs(stride - expectedStride) / expectedStride);
        }
        r.walkSpeed = (zubo.position().x - bodyStart) / (float(std::lround(0.5 * fps)) / float(fps));

        key(SDL_SCANCODE_SPACE, true);
        frameAt();
        key(SDL_SCANCODE_SPACE, false);
        float takeOffX = zubo.position().x;
        bool left = false;
        for (int i = 0; i < int(3 * fps); ++i) {
            bool wasGrounded = zubo.isGrounded();
            float x = zubo.position().x;
            float t = engine::world().time().time;
            frameAt();
            r.rise = std::max(r.rise, zubo.position().y - standing);
            if (wasGrounded && !zubo.isGrounded() && !left) {
                left = true;
                takeOffX = x;
                r.airSeconds = -t;
            }
            if (left && zubo.isGrounded()) {
                r.airDistance = zubo.position().x - takeOffX;
                r.airSeconds += engine::world().time().time;
                break;
            }
        }
        key(SDL_SCANCODE_D, false);
        frameAt();
        return r;
    }
};

TEST_F(FrameRateTest, WalkingAndJumpingTraceTheSamePathAtThirtySixtyAndAHundredAndFortyFourFramesASecond) {
    Journey reference = walkAndJump(60);
    ASSERT_NEAR(reference.walkSpeed, 2.5f, 0.05f);
    ASSERT_GT(reference.airDistance, 2);
    for (double fps : {30.0, 144.0}) {
        SCOPED_TRACE(fps);
        Journey r = walkAndJump(fps);
        EXPECT_NEAR(r.walkSpeed, reference.walkSpeed, 0.05f);
        EXPECT_NEAR(r.rise, reference.rise, 0.03f);
        // A frame's worth of latching moves take-off and landing by at most a step or two of walking.
        EXPECT_NEAR(r.airDistance, reference.airDistance, 0.1f);
        EXPECT_NEAR(r.airSeconds, reference.airSeconds, 0.05f);
        // What is drawn moves in every frame, by what the frame's time is worth: no stalls, no leaps.
        EXPECT_TRUE(r.movedEveryFrame);
        EXPECT_LT(r.worstStride, 0.2f);
    }
    EXPECT_TRUE(reference.movedEveryFrame);
    EXPECT_LT(reference.worstStride, 0.2f);
}

} // namespace
