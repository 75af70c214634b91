/*
 * Pins down how tweens advance, end, repeat and die when the world's frames drive them through a
 * shared motor. A tween registers with the motor when it is created, so the tests make one, step
 * frames and then read its progress and what its callbacks recorded. Each step reports the current
 * progress first and advances it afterwards, which is why recorded values lag one frame behind the
 * tween. The later tests cover lifetime: destroyed targets, callbacks that change or destroy their
 * own tween, a motor that is destroyed, and callbacks that throw.
 */
#include "core/tween/tiny_tween.h"
#include "core/tween/tiny_tween_motor.h"
#include "engine/scene/world.h"
#include "menus/log_capture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace zubo;
using WrapMode = TinyTween::WrapMode;

namespace {

/// Something a tween can belong to.
class Owner : public engine::Component {};
ENGINE_TYPE(Owner, engine::Component) {}

/// Records what a tween reports, in order.
struct Journal {
    std::vector<float> updates;
    int starts = 0, completes = 0;
    std::vector<float> completedAt;

    // The callbacks capture this journal by pointer, so it must stay in place for as long as the
    // tween can run.
    std::shared_ptr<TinyTween> make(float duration, WrapMode mode) {
        return TinyTween::create(
            duration, nullptr, mode, [this](TinyTween&) { ++starts; },
            [this](TinyTween& t) { updates.push_back(t.progress); },
            [this](TinyTween& t) {
                ++completes;
                completedAt.push_back(t.progress);
            });
    }
};

void expectNear(const std::vector<float>& actual, const std::vector<float>& expected) {
    // A failed ASSERT leaves only this helper, which keeps the loop from indexing past the shorter
    // list; the calling test goes on.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-5f) << "entry " << i;
}

class TinyTweenTest : public ::testing::Test {
protected:
    engine::World world;
    Journal journal;
    // The step of 0.3 s does not divide a duration of 1 evenly, so tweens overshoot their end and
    // the tests can see what happens to the excess.
    void frames(int n, double dt = 0.3) {
        for (int i = 0; i < n; ++i)
            world.frame(dt);
    }
};

TEST_F(TinyTweenTest, ANewTweenRunsFromTheNextFrameWithoutStartingAndPlayLeavesItAlone) {
    auto tween = journal.make(1, WrapMode::ONCE);
    tween->Play();
    EXPECT_EQ(journal.starts, 0);
    EXPECT_TRUE(journal.updates.empty());
    frames(1);
    expectNear(journal.updates, {0});
    EXPECT_NEAR(tween->progress, 0.3f, 1e-6f);
}

TEST_F(TinyTweenTest, OnceCallsUpdateBeforeEachAdvanceThenOnceMoreWithTheOvershootAndEndsAtItsDuration) {
    auto tween = journal.make(1, WrapMode::ONCE);
    // The fourth advance takes progress from 0.9 to 1.2. The last update and the completion both
    // see 1.2, and only then is progress put back to 1.
    frames(6);
    expectNear(journal.updates, {0, 0.3f, 0.6f, 0.9f, 1.2f});
    expectNear(journal.completedAt, {1.2f});
    EXPECT_FLOAT_EQ(tween->progress, 1);
    EXPECT_FALSE(tween->isPlaying());

    // Turned round and played, it runs back from the end it reached.
    tween->direction = false;
    tween->Play();
    EXPECT_EQ(journal.starts, 1);
    frames(1);
    EXPECT_NEAR(tween->progress, 0.7f, 1e-6f);
}

TEST_F(TinyTweenTest, PingPongWithOneLoopRunsThereAndBackAndCompletesAtTheStart) {
    auto tween = journal.make(1, WrapMode::PING_PONG);
    tween->loops = 1;
    frames(10);
    // At the turn the overshoot is dropped: 0.9 + 0.3 is cut to 1, and the way back starts from
    // there. At the far end -0.2 is still reported before progress settles at 0.
    expectNear(journal.updates, {0, 0.3f, 0.6f, 0.9f, 1, 0.7f, 0.4f, 0.1f, -0.2f});
    EXPECT_EQ(journal.completes, 1);
    EXPECT_FLOAT_EQ(tween->progress, 0);
    EXPECT_EQ(tween->currentLoop, 1);
}

TEST_F(TinyTweenTest, EndlessLoopWrapsItsProgressAndNeverCompletes) {
    auto tween = journal.make(1, WrapMode::LOOP);
    frames(4);
    EXPECT_NEAR(tween->progress, 0.2f, 1e-5f);
    frames(50);
    EXPECT_EQ(journal.completes, 0);
    // 54 frames of 0.3 s make 16.2 s, which is 16 wraps and 0.2 s into the next pass.
    EXPECT_EQ(tween->currentLoop, 16);
}

TEST_F(TinyTweenTest, AFiniteLoopWrapsItsLastPassToo) {
    auto tween = journal.make(1, WrapMode::LOOP);
    // One loop means one repeat after the first pass, so the tween completes on its seventh step,
    // at 2.1 s.
    tween->loops = 1;
    frames(8);
    EXPECT_EQ(journal.completes, 1);
    EXPECT_EQ(tween->currentLoop, 1);
    EXPECT_NEAR(tween->progress, 0.1f, 1e-5f); // the overshoot of the last pass, 2.1 s, wraps too
}

TEST_F(TinyTweenTest, RewindJumpsBackToTheStartBeforeTheLastUpdate) {
    auto tween = journal.make(1, WrapMode::PING_PONG);
    tween->loops = 0;
    tween->rewind = true;
    frames(5);
    // Without the rewind the last update would report the overshoot of 1.2, as a plain single run
    // does.
    EXPECT_FLOAT_EQ(journal.updates.back(), 0);
    EXPECT_EQ(journal.completes, 1);
    EXPECT_EQ(tween->currentLoop, 0);
}

// Wrapping progress by a duration of 0 would give NaN, and NaN compares unequal to 0, so the
// equality checks here would catch it.
TEST_F(TinyTweenTest, ALoopOfNoDurationStaysAtZeroInsteadOfBecomingNaN) {
    auto tween = journal.make(0, WrapMode::LOOP);
    frames(3);
    EXPECT_EQ(tween->progress, 0);
    EXPECT_EQ(tween->normalizedProgress(), 0);
    tween->setNormalizedProgress(0.5f);
    EXPECT_EQ(tween->progress, 0);
}

TEST_F(TinyTweenTest, AOnceTweenOfNoDurationEndsAtItsFirstStep) {
    auto tween = journal.make(0, WrapMode::ONCE);
    frames(2);
    EXPECT_EQ(journal.completes, 1);
    EXPECT_EQ(tween->progress, 0);
}

TEST_F(TinyTweenTest, NormalizedProgressIsClampedWhenWritten) {
    auto tween = journal.make(2, WrapMode::ONCE);
    tween->setNormalizedProgress(1.5f);
    // 1.5 is cut to 1 before it is multiplied by the duration of 2. Reading does not clamp: a
    // progress of 3 over 2 comes back as 1.5.
    EXPECT_FLOAT_EQ(tween->progress, 2);
    tween->progress = 3;
    EXPECT_FLOAT_EQ(tween->normalizedProgress(), 1.5f);
}

TEST_F(TinyTweenTest, GameTimeTweensHoldAtTimeScaleZeroAndRealTimeOnesRunOn) {
    auto game = journal.make(1, WrapMode::ONCE);
    auto real = TinyTween::create(1);
    real->unscaledTime = true;
    real->timeScale = 2;
    world.time().timeScale = 0;
    frames(1, 0.25);
    EXPECT_EQ(game->progress, 0);
    // The world's time scale of 0 is ignored but the tween's own scale still counts: 0.25 s * 2 =
    // 0.5.
    EXPECT_FLOAT_EQ(real->progress, 0.5f);
}

TEST_F(TinyTweenTest, StopRewindsAndPausesSilentlyAndRestartRunsFromZero) {
    auto tween = journal.make(1, WrapMode::LOOP);
    // 1.5 s leaves the tween in its second pass, so Stop has both a progress and a loop count to
    // clear.
    frames(5);
    tween->Stop();
    EXPECT_EQ(tween->progress, 0);
    EXPECT_EQ(tween->currentLoop, 0);
    frames(2);
    EXPECT_EQ(tween->progress, 0);
    EXPECT_EQ(journal.starts, 0);
    tween->Restart();
    EXPECT_EQ(journal.starts, 1);
    frames(1);
    EXPECT_NEAR(tween->progress, 0.3f, 1e-6f);
}

TEST_F(TinyTweenTest, ATweenHoldsWhileItsTargetIsDisabledAndResumesWhenEnabled) {
    auto& owner = world.create("Owner").add<Owner>();
    auto tween = journal.make(1, WrapMode::ONCE);
    tween->target = &owner;
    frames(1);
    owner.setEnabled(false);
    // The 0.6 s spent disabled are not made up for later; the next step continues from 0.3.
    frames(2);
    EXPECT_NEAR(tween->progress, 0.3f, 1e-6f);
    owner.setEnabled(true);
    frames(1);
    EXPECT_NEAR(tween->progress, 0.6f, 1e-6f);
}

TEST_F(TinyTweenTest, ATweenWhoseTargetIsDestroyedIsDestroyedByTheMotorAndNeverCalledAgain) {
    auto& owner = world.create("Owner").add<Owner>();
    auto running = journal.make(1, WrapMode::LOOP);
    auto paused = journal.make(1, WrapMode::LOOP);
    running->target = &owner;
    paused->target = &owner;
    paused->Pause();
    frames(1);
    engine::destroy(&owner.object());
    frames(1);
    // The single entry comes from the running tween in the first frame. In the second frame the
    // motor drops both tweens before it would call them, the paused one included.
    EXPECT_EQ(journal.updates.size(), 1u);
    EXPECT_TRUE(running->beingDestroyed());
    EXPECT_TRUE(paused->beingDestroyed());
    EXPECT_TRUE(TinyTween::motor()->tweens.empty());
    EXPECT_FALSE(running->OnUpdate);
}

TEST_F(TinyTweenTest, ACallbackMayDestroyItsOwnTweenThatNobodyElseHolds) {
    int completions = 0;
    TinyTween::create(0.5f, nullptr, WrapMode::ONCE, {}, {}, [&](TinyTween& t) {
        // The motor holds the only lasting reference, so destroying the tween here must not free
        // the callback while it runs: the next line still uses its capture.
        t.Destroy();
        ++completions;
    });
    frames(3);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(TinyTween::motor()->tweens.empty());
}

TEST_F(TinyTweenTest, ACallbackThatReplacesItselfFinishesAndTheReplacementRunsNextTime) {
    std::vector<std::string> calls;
    auto tween = TinyTween::create(0.5f);
    tween->OnComplete = [&](TinyTween& t) {
        // This assignment replaces the callable that is being executed, and the line after it
        // still reads that callable's captures. The old one therefore has to live until it
        // returns.
        t.OnComplete = [&](TinyTween&) { calls.push_back("second"); };
        calls.push_back("first");
    };
    frames(2);
    tween->Restart();
    frames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

TEST_F(TinyTweenTest, ATweenMadeDuringTheMotorPassRunsInThatPass) {
    std::shared_ptr<TinyTween> child;
    float childProgress = -1;
    auto parent = TinyTween::create(1);
    parent->OnUpdate = [&](TinyTween&) {
        if (!child)
            child = TinyTween::create(1, nullptr, WrapMode::ONCE, {}, {}, {});
        else
            childProgress = child->progress;
    };
    frames(2);
    // The parent runs first in the second frame and reads what the child did in the first. A child
    // that had to wait for the next pass would still be at 0.
    EXPECT_NEAR(childProgress, 0.3f, 1e-6f);
}

TEST_F(TinyTweenTest, TheMotorIsOnePersistentObjectAndANewOneStartsEmptyWhenItIsGone) {
    auto first = TinyTween::create(1);
    TinyTween::create(1);
    TinyTweenMotor* motor = TinyTween::motor();
    ASSERT_NE(motor, nullptr);
    EXPECT_EQ(motor->object().name(), "Tiny Tween");
    EXPECT_TRUE(motor->object().scene().persistent());
    EXPECT_EQ(motor->tweens.size(), 2u);
    // Adding a tween that is already registered must not list it twice, or it would advance twice
    // per frame.
    TinyTween::Add(first);
    EXPECT_EQ(motor->tweens.size(), 2u);

    engine::destroy(&motor->object());
    frames(1);
    // Removing a tween while no motor exists has to be harmless. The Add after it makes a new
    // motor, which holds this tween alone and not the other one from before.
    TinyTween::Remove(first);
    TinyTween::Add(first);
    ASSERT_NE(TinyTween::motor(), nullptr);
    EXPECT_EQ(TinyTween::motor()->tweens.size(), 1u);
    EXPECT_EQ(TinyTween::Add(nullptr), nullptr);
}

TEST_F(TinyTweenTest, TheDefaultEasingEasesInAndOutAndIsTheTweensOwn) {
    auto a = TinyTween::create(2);
    auto b = TinyTween::create(2);
    EXPECT_NE(a->easing, b->easing);
    a->progress = 1;
    EXPECT_NEAR(a->easingProgress(), 0.5f, 1e-5f);
    a->progress = 0.5f;
    // The curve is 3t² - 2t³. Progress 0.5 of 2 s is t = 0.25, which gives 0.15625.
    EXPECT_NEAR(a->easingProgress(), 3 * 0.0625f - 2 * 0.015625f, 1e-4f);
    auto still = TinyTween::create(0);
    EXPECT_NEAR(still->easingProgress(), 0, 1e-6f);
}

} // namespace

TEST_F(TinyTweenTest, ACallbackThatThrowsIsLoggedAndTheOtherTweensOfTheFrameStillRun) {
    zubo::testing::LogCapture log;
    auto broken = TinyTween::create(
        1, nullptr, WrapMode::ONCE, nullptr, [](TinyTween&) { throw std::runtime_error("no uvModifier"); },
        nullptr);
    // Created after the throwing tween, so it gets its two updates only if the motor carries on
    // past the exception.
    auto healthy = journal.make(1, WrapMode::ONCE);
    broken->Play();
    healthy->Play();
    frames(2);
    EXPECT_TRUE(log.has(engine::LogLevel::Error, "no uvModifier"));
    EXPECT_EQ(journal.updates.size(), 2u);
}
