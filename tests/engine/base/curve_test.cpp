/*
 * Checks how curves and gradients evaluate between, at and beyond their keys, and how curves are
 * read from content values and written back. The codec tests pass a small load context that
 * gathers reported errors, so a test can ask whether reading complained.
 */
#include "engine/base/curve.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

/// Collects the errors a codec reports.
struct ErrorsOnly : LoadContext {
    std::vector<std::string> errors;
    void error(std::string message) override { errors.push_back(std::move(message)); }
    // Runs the step at once, as there is no later stage of loading here to wait for.
    void link(std::function<void()> step) override { step(); }
    Object* findObject(std::string_view) override { return nullptr; }
    Reflected* loadAsset(std::string_view, const Type&) override { return nullptr; }
};

Value key(double t, double v) {
    return ValueList{t, v};
}

TEST(Curve, EaseInOutIsSmoothStepAndExactAtTheEnds) {
    Curve c = Curve::easeInOut();
    for (float t : {0.0f, 0.25f, 0.5f, 0.8f})
        EXPECT_NEAR(c.evaluate(t), 3 * t * t - 2 * t * t * t, 1e-6f) << t;
    // The inner points may be off by rounding, but both ends must be exact.
    EXPECT_EQ(c.evaluate(1), 1.0f);
    EXPECT_EQ(c.evaluate(0), 0.0f);
}

TEST(Curve, ClampsOutsideItsKeysUnlessToldToRepeat) {
    // Runs from value 2 at time 0 to value 4 at time 1.
    Curve c = Curve::linear(0, 2, 1, 4);
    EXPECT_EQ(c.evaluate(-0.1f), 2.0f);
    EXPECT_EQ(c.evaluate(1.05f), 4.0f);
    EXPECT_NEAR(c.evaluate(0.5f), 3.0f, 1e-6f);

    c.after = Curve::After::Loop;
    // 1.25 wraps to 0.25, giving 2.5; in ping-pong it turns back to 0.75, giving 3.5.
    EXPECT_NEAR(c.evaluate(1.25f), 2.5f, 1e-5f);
    c.after = Curve::After::PingPong;
    EXPECT_NEAR(c.evaluate(1.25f), 3.5f, 1e-5f);
    EXPECT_EQ(c.evaluate(-1.0f), 2.0f) << "repeating is only after the last key";
}

TEST(Curve, ContentFormsReadAndRoundTrip) {
    ErrorsOnly context;
    Curve plain;
    // Keys of two numbers carry no tangents, so the codec has to work them out.
    Codec<Curve>::read(ValueList{key(0, 0), key(1, 10), key(2, 0)}, plain, context);
    ASSERT_TRUE(context.errors.empty());
    ASSERT_EQ(plain.keys.size(), 3u);
    EXPECT_EQ(plain.keys[0].outTangent, 0.0f) << "ends are flat";
    EXPECT_EQ(plain.keys[1].inTangent, 0.0f) << "a peak's neighbours are level, so it is flat too";
    EXPECT_EQ(plain.evaluate(1), 10.0f);

    Curve looping;
    // Keys of four numbers bring their own tangents. With every slope at 1 the curve is a straight
    // line, so time 1.5 loops to 0.5 and gives 0.5.
    Value members = ValueMembers{
        {"keys", ValueList{ValueList{0.0, 0.0, 1.0, 1.0}, ValueList{1.0, 1.0, 1.0, 1.0}}}, {"after", "loop"}};
    Codec<Curve>::read(members, looping, context);
    ASSERT_TRUE(context.errors.empty());
    EXPECT_EQ(looping.after, Curve::After::Loop);
    EXPECT_NEAR(looping.evaluate(1.5f), 0.5f, 1e-5f);

    PlainSaveContext save;
    Curve again;
    // Written and read again, the curve must keep its repeat mode and its tangents.
    Codec<Curve>::read(Codec<Curve>::write(looping, save), again, context);
    EXPECT_EQ(again.after, Curve::After::Loop);
    ASSERT_EQ(again.keys.size(), 2u);
    EXPECT_EQ(again.keys[1].inTangent, 1.0f);
}

TEST(Curve, BadContentIsReported) {
    const Value cases[] = {
        ValueList{key(1, 0), key(0, 1)}, // out of order
        ValueList{ValueList{0.0}},       // a key without a value
        ValueMembers{{"keys", ValueList{}}, {"after", "bounce"}},
        Value("ease"),
    };
    for (auto& v : cases) {
        // A new context for each value, so an error from one can't hide the silence of the next.
        ErrorsOnly context;
        Curve c;
        Codec<Curve>::read(v, c, context);
        EXPECT_FALSE(context.errors.empty());
    }
}

TEST(Gradient, BlendsBetweenStopsAndClamps) {
    Gradient g;
    g.stops = {{0, {1, 0, 0, 1}}, {0.5f, {0, 1, 0, 1}}, {1, {0, 0, 1, 0}}};
    EXPECT_EQ(g.evaluate(-1), glm::vec4(1, 0, 0, 1));
    // 0.25 is half way between the first two stops, so red and green are mixed evenly.
    EXPECT_EQ(g.evaluate(0.25f), glm::vec4(0.5f, 0.5f, 0, 1));
    EXPECT_EQ(g.evaluate(2), glm::vec4(0, 0, 1, 0));
}

} // namespace
} // namespace engine
