/*
 * Checks delayed calls and a value mapper by stepping a simulated world, in which 60 frames make
 * one second. The timer tests share a fixture whose completion handler counts into fired, so an
 * early, missing or repeated call shows in that number. Timers wait in game time and hold when it
 * stops, while a time-out runs on real time. The convertor test sends a table of rows through one
 * component and compares what its signal emits.
 */
#include "core/tween/time_out.h"
#include "core/tween/timer.h"
#include "core/tween/value_convertor.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

#include <optional>

using namespace zubo;

namespace {

class TimerTest : public ::testing::Test {
protected:
    engine::World world;
    Timer& timer = world.create("Timer").add<Timer>();
    int fired = 0;
    void SetUp() override {
        timer.onComplete().add([this] { ++fired; });
    }
};

TEST_F(TimerTest, FiresOnceAfterItsSecondsAndAStartAgainRestartsTheWait) {
    world.runFrames(30); // 0.5 s
    timer.startTimer();
    world.runFrames(40);
    timer.startTimer();
    // 80 frames after the first start nothing has fired, because the second start threw the first
    // wait away.
    world.runFrames(40);
    EXPECT_EQ(fired, 0);
    world.runFrames(25);
    EXPECT_EQ(fired, 1);
    world.runFrames(120);
    EXPECT_EQ(fired, 1);
}

TEST_F(TimerTest, ResetCancelsAndSetTimeChangesTheNextWait) {
    timer.SetTime(0.1f);
    world.runFrames(1);
    timer.startTimer();
    timer.Reset();
    world.runFrames(30);
    EXPECT_EQ(fired, 0);
    timer.startTimer();
    // 0.1 s is 6 frames, so 8 leave a small margin.
    world.runFrames(8);
    EXPECT_EQ(fired, 1);
}

TEST_F(TimerTest, HoldsWhileTheGameIsPausedAndAnEndTimeOfZeroNeverFires) {
    timer.SetTime(0);
    timer.startTimer(); // at game time 0
    world.runFrames(10);
    EXPECT_EQ(fired, 0);

    timer.SetTime(0.5f);
    timer.startTimer();
    world.time().timeScale = 0;
    world.runFrames(120);
    EXPECT_EQ(fired, 0);
    world.time().timeScale = 1;
    world.runFrames(35);
    EXPECT_EQ(fired, 1);
}

TEST(TimeOutTest, CallsItsActionAfterRealTimeEvenWhenPausedAndTakesItsObjectAway) {
    engine::World world;
    world.loadSceneFromText("level", R"({"objects": []})");
    world.time().timeScale = 0;
    int called = 0;
    TimeOut* timeOut = TimeOut::SetTimeOut([&] { ++called; }, 1);
    // The Ref turns false once its object is destroyed, which a plain pointer could not show.
    engine::Ref<engine::Object> holder = &timeOut->object();
    EXPECT_EQ(holder->name(), "TimeOut");
    EXPECT_FALSE(holder->scene().persistent());
    world.runFrames(59);
    EXPECT_EQ(called, 0);
    world.runFrames(2);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(holder);
}

struct Conversion {
    float multiply, divide, add;
    std::optional<float> max, min;
    float in, out;
};

TEST(ValueConvertorTest, MapsValuesLinearlyWithinItsBounds) {
    // Row one gives 6 * 2 / 4 + 1 = 4, and row two caps that same 4 at 3.
    const Conversion table[] = {
        {2, 4, 1, {}, {}, 6, 4}, {2, 4, 1, 3, {}, 6, 3},
        {1, 1, 0, 1, 2, 5, 2},                            // crossed bounds: the minimum wins
        {1, 1, 0, {}, 0, -5, 0}, {3, 0, 1, {}, {}, 2, 7}, // a divisor of 0 counts as 1
    };
    engine::World world;
    auto& convertor = world.create("Convertor").add<ValueConvertor>();
    float emitted = 0;
    convertor.valueChanged().add([&](float v) { emitted = v; });
    for (const auto& c : table) {
        convertor.m_MultiplyValue = c.multiply;
        convertor.m_DivideValue = c.divide;
        convertor.m_AddValue = c.add;
        // One component serves all rows, so both flags are rewritten each time; otherwise a bound
        // would carry over into the next row.
        convertor.m_UseMaxValue = c.max.has_value();
        convertor.m_MaxValue = c.max.value_or(0);
        convertor.m_UseMinValue = c.min.has_value();
        convertor.m_MinValue = c.min.value_or(0);
        convertor.setValue(c.in);
        EXPECT_FLOAT_EQ(emitted, c.out) << c.multiply << " " << c.divide << " " << c.add << " " << c.in;
    }
}

} // namespace
