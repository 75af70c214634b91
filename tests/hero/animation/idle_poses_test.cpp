/*
 * Checks when the hero, left standing, strikes an idle pose, and that a cutscene both drops a
 * requested pose and holds the waiting clock at zero.
 */
#include "hero/states/zubo_fixture.h"

#include "puzzles/cutscenes/cutscene.h"

namespace hero_test {
namespace {

using zubo::IDLE_TYPE;

class IdlePosesTest : public ZuboFixture {};

TEST_F(IdlePosesTest, StandingStillStartsAPoseAndABackflipPlaysAtTheNextStillFrame) {
    spawnZubo();
    run(1);
    driver().Idle(IDLE_TYPE::BACKFLIP);
    frames(3);
    EXPECT_TRUE(animator().inState("backflip"));
    EXPECT_EQ(driver().idleType, IDLE_TYPE::DEFAULT);

    // Sitting lasts; a howl or a sniff plays at once and leaves the variant behind it.
    auto posed = [&] {
        return driver().idleType == IDLE_TYPE::SIT || driver().lastIdleType == IDLE_TYPE::HOWL ||
               driver().lastIdleType == IDLE_TYPE::SNIFF;
    };
    int still = 0;
    // Which pose comes is left open, so the loop counts frames until one of the three shows and
    // gives up after 360.
    while (!posed() && still < 6 * 60) {
        frame();
        ++still;
    }
    EXPECT_TRUE(posed());
    EXPECT_GE(still, 3 * 60) << "not before he has stood still for four seconds";
}

TEST_F(IdlePosesTest, DuringACutsceneHeStrikesNoPoseAndARequestedOneIsDropped) {
    spawnZubo();
    run(1);
    zubo::Cutscene::SetInCutScene(true);
    driver().Idle(IDLE_TYPE::BACKFLIP);
    frames(3);
    EXPECT_FALSE(animator().inState("backflip"));
    EXPECT_EQ(driver().idleType, IDLE_TYPE::DEFAULT);
    // The request was taken up and recorded, yet its animation never started.
    EXPECT_EQ(driver().lastIdleType, IDLE_TYPE::BACKFLIP);

    run(6);
    EXPECT_EQ(driver().standStillElapsed, 0);
    EXPECT_EQ(driver().idleType, IDLE_TYPE::DEFAULT);
    EXPECT_FALSE(animator().getBool("sit"));

    // The flag is set on the class and not on this hero, so it has to be cleared here for the wait
    // to begin.
    zubo::Cutscene::SetInCutScene(false);
    run(3.5f);
    EXPECT_NEAR(driver().standStillElapsed, 3.5f, 0.1f) << "the wait starts again once it is over";
}

} // namespace
} // namespace hero_test
