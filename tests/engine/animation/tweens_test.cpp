// Tweens through a real world: where they land, how they ease, and what ends them.

#include "engine/animation/tweens.h"
#include "engine/base/curve.h"
#include "engine/base/log.h"
#include "engine/render/renderer.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;

namespace {

/// A box on a shelf that is moved and turned, so local and world space differ; and a label on a canvas.
constexpr const char* shelfScene = R"({"objects": [
    {"name": "Shelf", "position": [10, 0, 0], "rotation": 90,
     "children": [{"name": "Box", "position": [1, 2, 0], "components": {"SpriteRenderer": {}}}]},
    {"name": "Canvas", "components": {"Canvas": {}},
     "children": [{"name": "Label", "components": {"Image": {"colour": [1, 1, 1, 0]}}}]}
]})";

// A quarter has an exact binary value, so four frames add up to exactly one second and the last
// update of a tween falls on a known frame.
constexpr float frame = 0.25f; ///< seconds: a quarter of the one-second tweens below

// The fixture owns a world holding the shelf scene and gathers each error logged while it lives. A
// test passes only if that list is empty when it ends.
class TweensTest : public ::testing::Test {
public: // the table of cases reaches in
    TweensTest() {
        // Set before the scene loads, so errors from loading count too. The sink holds this
        // fixture's address, which is why the destructor has to put the old sink back.
        previousSink_ = log::setSink([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Error) errors.emplace_back(text);
        });
        world.loadSceneFromText("shelf", shelfScene);
    }
    ~TweensTest() override { log::setSink(previousSink_); }
    // A test that expects an error has to check it and clear the list itself, or the error is
    // counted as a failure here.
    void TearDown() override {
        for (auto& e : errors)
            ADD_FAILURE() << "unexpected error: " << e;
    }

    // Looked up afresh on each call, because reload() replaces the objects. Both names must exist,
    // so don't call it once the box is destroyed.
    Object& box() { return *world.findObject("Shelf")->find("Box"); }
    /// Takes the scene away and loads it again as it was written.
    void reload() {
        // Destroyed at once rather than at the frame's end, so the names Shelf and Canvas can only
        // find the new objects after loading.
        destroyImmediate(world.findObject("Shelf"));
        destroyImmediate(world.findObject("Canvas"));
        world.loadSceneFromText("shelf", shelfScene);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            world.frame(frame);
    }

    World world;
    std::vector<std::string> errors;

private:
    log::Sink previousSink_;
};

// The fourth component is 0 on both sides of a comparison, so positions can share one check with
// colours.
glm::vec4 asVec4(glm::vec3 v) {
    return {v, 0};
}

constexpr float near = 1e-4f;

// A tolerance of 0 asks for equality in all four components.
void expectNear(glm::vec4 actual, glm::vec4 expected, const std::string& what, float tolerance = near) {
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(actual[i], expected[i], tolerance) << what << " [" << i << "]";
}

TEST_F(TweensTest, EachKindEasesByTheDefaultCurveAndLandsExactlyOnItsTarget) {
    // The functions take the fixture rather than an object, since each case runs on a newly loaded
    // scene and a reference kept from the last one would dangle.
    struct Case {
        std::string name;
        std::function<tweens::Tween(TweensTest&)> start;
        std::function<glm::vec4(TweensTest&)> read;
        glm::vec4 target;
        /// What reading back through the parent's matrices may add; what is written is the target itself.
        float readBack = 0;
    };
    auto label = [](TweensTest& t) -> Graphic& {
        return *t.world.findObject("Canvas")->find("Label")->component<Graphic>();
    };
    auto sprite = [](TweensTest& t) -> Renderer& { return *t.box().component<Renderer>(); };
    const std::vector<Case> cases = {
        {"world position",
         [](TweensTest& t) {
             // The shelf's quarter turn puts the box at world (8, 1, 0). After a quarter of the
             // time x should be 8 - 4 * 0.15625 = 7.375, which differs from what a local move
             // would give.
             return tweens::moveWorld(t.box(), {4, 5, 6}, 1);
         },
         [](TweensTest& t) { return asVec4(t.box().transform().position()); },
         {4, 5, 6, 0},
         near},
        {"local position",
         [](TweensTest& t) {
             return tweens::moveLocal(t.box(), {-3, 0, 1}, 1);
         },
         [](TweensTest& t) { return asVec4(t.box().transform().localPosition()); },
         {-3, 0, 1, 0}},
        // The box stands at 90 degrees with its shelf; 150 is 60 degrees counter-clockwise of that.
        {"angle",
         [](TweensTest& t) { return tweens::rotateZ(t.box(), 150, 1); },
         [](TweensTest& t) { return glm::vec4(t.box().transform().angle(), 0, 0, 0); },
         {150, 0, 0, 0},
         near},
        {"sprite colour",
         [sprite](TweensTest& t) {
             return tweens::colour(sprite(t), {0.2f, 0.4f, 0.6f, 0.8f}, 1);
         },
         [sprite](TweensTest& t) { return sprite(t).colour; },
         {0.2f, 0.4f, 0.6f, 0.8f}},
        {"graphic colour",
         [label](TweensTest& t) {
             return tweens::colour(label(t), {1, 0, 0, 1}, 1);
         },
         [label](TweensTest& t) { return label(t).colour; },
         {1, 0, 0, 1}},
    };
    // 3t^2 - 2t^3 at a quarter of the time.
    const float quarterWay = 0.15625f;
    // Each case goes through the same four updates: one to check the easing, two that must not
    // finish it, and one that lands. Two more show that it stays landed.
    for (const Case& c : cases) {
        reload();
        // Read before the tween starts, as the expected value after a quarter is measured from
        // here.
        const glm::vec4 from = c.read(*this);
        int completions = 0;
        // The callback holds the counter by reference. That works because the tween ends within
        // this pass of the loop.
        tweens::Tween tween = c.start(*this).onComplete([&] { ++completions; });
        frames(1);
        // 3 * 0.0625 - 2 * 0.015625 = 0.15625. The local move therefore has x at 1 - 4 * 0.15625 =
        // 0.375 here, where a linear one would be at 0.
        expectNear(c.read(*this), from + (c.target - from) * quarterWay, c.name + " after a quarter");
        frames(2);
        EXPECT_TRUE(tween.running()) << c.name;
        EXPECT_EQ(completions, 0) << c.name;
        frames(1);
        // With readBack at 0, as for the local position and both colours, the landing must be
        // exact and not merely close.
        expectNear(c.read(*this), c.target, c.name, c.readBack);
        EXPECT_EQ(completions, 1) << c.name;
        EXPECT_FALSE(tween.running()) << c.name;
        frames(2);
        expectNear(c.read(*this), c.target, c.name + " stays", c.readBack);
        EXPECT_EQ(completions, 1) << c.name;
    }
}

TEST_F(TweensTest, AWorldTargetIsReachedThoughTheParentMovesOnTheWay) {
    tweens::moveWorld(box(), {4, 5, 6}, 1);
    frames(2);
    // Half way through, the parent jumps. A tween that had turned its target into local space at
    // the start would be carried along and land elsewhere.
    world.findObject("Shelf")->transform().setPosition({-20, 3, 0});
    frames(2);
    expectNear(asVec4(box().transform().position()), {4, 5, 6, 0}, "landed");
}

TEST_F(TweensTest, ACustomCurveShapesTheWayAndTheLastUpdateStillLandsOnTheTarget) {
    // Out past the target by half again and only half way back by the end: the landing ignores the curve.
    const Curve overshoot({{0, 0, 0, 0}, {0.5f, 1.5f, 0, 0}, {1, 0.5f, 0, 0}});
    const glm::vec3 from = box().transform().localPosition(), target{5, 2, 0};
    // The box starts at local x = 1, so at half time the curve gives 1 + 4 * 1.5 = 7. Its end
    // value of 0.5 would leave x at 3, yet the exact check below wants 5.
    tweens::moveLocal(box(), target, 1).ease(overshoot);
    frames(2);
    EXPECT_NEAR(box().transform().localPosition().x, from.x + (target.x - from.x) * 1.5f, near);
    frames(2);
    EXPECT_EQ(box().transform().localPosition(), target);
}

TEST_F(TweensTest, GameTimeDrivesThemSoAPauseHoldsThem) {
    tweens::moveWorld(box(), {4, 5, 6}, 1);
    frames(1);
    const glm::vec3 held = box().transform().position();
    // With game time stopped, eight frames add nothing, so the position must stay equal to the
    // bit.
    world.time().timeScale = 0;
    frames(8);
    EXPECT_EQ(box().transform().position(), held);
    // At half speed a frame is worth an eighth of a second. Five of them bring the total to 0.25 +
    // 0.625 = 0.875, and the sixth completes the second.
    world.time().timeScale = 0.5f;
    frames(5);
    EXPECT_GT(glm::distance(box().transform().position(), glm::vec3(4, 5, 6)), near)
        << "a quarter and five eighths are not enough";
    frames(1);
    expectNear(asVec4(box().transform().position()), {4, 5, 6, 0}, "landed");
}

TEST_F(TweensTest, ATweenOfNoLengthLandsAtItsFirstUpdate) {
    bool done = false;
    // A length of 0 leaves no time to divide by, so the tween must go straight to its target, and
    // it does so in an update rather than in this call.
    tweens::moveLocal(box(), {7, 7, 7}, 0).onComplete([&] { done = true; });
    EXPECT_FALSE(done) << "nothing happens inside the call";
    frames(1);
    EXPECT_EQ(box().transform().localPosition(), glm::vec3(7, 7, 7));
    EXPECT_TRUE(done);
}

TEST_F(TweensTest, TheNewerTweenOfAKindTakesOverAndTheOlderNeverCompletes) {
    std::vector<std::string> completed;
    // The text is captured by value because the parameter is gone when the callback runs; the list
    // is captured by reference so that the test sees the order.
    auto note = [&](std::string what) { return [&completed, what] { completed.push_back(what); }; };
    tweens::Tween older = tweens::moveWorld(box(), {100, 100, 0}, 1).onComplete(note("world"));
    tweens::rotateZ(box(), 45, 1).onComplete(note("turn"));
    frames(1);
    // A local move is a position tween too; the turn is of another kind and goes on.
    tweens::moveLocal(box(), {0, 0, 0}, 0.5f).onComplete(note("local"));
    // The older tween is over as soon as the newer one is started, without waiting for a frame.
    EXPECT_FALSE(older.running());
    // The local move ends on the second of these frames and the turn, begun a frame earlier, on
    // the third. The replaced move would also have ended on the third, so its absence from the
    // list is meaningful.
    frames(4);
    EXPECT_EQ(completed, (std::vector<std::string>{"local", "turn"}));
    EXPECT_EQ(box().transform().localPosition(), glm::vec3(0));
    EXPECT_NEAR(box().transform().angle(), 45, near);
}

TEST_F(TweensTest, ATweenEndsWithWhatItDrivesAndNeverTouchesItAgain) {
    Object& label = *world.findObject("Canvas")->find("Label");
    bool completed = false;
    // Both completions set the same flag, so either one firing after its target is gone fails the
    // test.
    tweens::Tween move = tweens::moveWorld(box(), {4, 5, 6}, 1).onComplete([&] { completed = true; });
    tweens::Tween fade =
        tweens::colour(*label.component<Graphic>(), {1, 1, 1, 1}, 1).onComplete([&] { completed = true; });
    frames(1);
    destroy(&box());                     // deferred to the frame's end
    destroy(label.component<Graphic>()); // only the graphic: its object stays
    // Long enough to pass the end of both tweens, had they gone on.
    frames(4);
    EXPECT_FALSE(move.running());
    EXPECT_FALSE(fade.running());
    EXPECT_FALSE(completed);
    EXPECT_TRUE(label.alive());
}

TEST_F(TweensTest, ACompletionMayChainAnotherTweenOnTheSameObjectOrDestroyIt) {
    Object& shelf = *world.findObject("Shelf");
    std::vector<glm::vec3> stops;
    // The nested callbacks refer to shelf and stops, which are locals of the test and outlive all
    // three tweens. The position is recorded inside the callback, so the target must already be
    // written when it runs.
    tweens::moveLocal(box(), {0, 0, 0}, 0.5f).onComplete([&] {
        stops.push_back(box().transform().localPosition());
        tweens::moveLocal(box(), {0, 3, 0}, 0.5f).onComplete([&] {
            stops.push_back(box().transform().localPosition());
            // The box goes away inside the completion of its own tween, so nothing may use it once
            // this callback returns.
            destroyImmediate(&box());
            // This destroy is deferred, so the shelf is still there while its completion runs and
            // is gone once the frame is over.
            tweens::rotateZ(shelf, 0, 0.5f).onComplete([&] { destroy(&shelf); });
        });
    });
    frames(2);
    EXPECT_EQ(stops, (std::vector<glm::vec3>{{0, 0, 0}}));
    frames(2);
    EXPECT_EQ(stops, (std::vector<glm::vec3>{{0, 0, 0}, {0, 3, 0}}));
    EXPECT_EQ(shelf.find("Box"), nullptr);
    frames(2);
    EXPECT_EQ(world.findObject("Shelf"), nullptr);
}

TEST_F(TweensTest, ATurnTakesTheShorterWayRound) {
    box().transform().setAngle(350);
    // From 350 to 30 is 40 degrees forward, so half way is 370, read back as 10. The long way is
    // 320 degrees backward and would pass 190.
    tweens::rotateZ(box(), 30, 1).ease(Curve::linear());
    frames(2);
    EXPECT_NEAR(box().transform().angle(), 10, 1e-3f) << "through 0, not back through 190";
    frames(2);
    EXPECT_NEAR(box().transform().angle(), 30, near);
}

TEST_F(TweensTest, AFailingCompletionIsLoggedWithWhatWasDrivenAndTheOthersGoOn) {
    // Both tweens have no length and land in the same frame. This one is started first, so its
    // exception must not keep the colour from being written.
    tweens::moveLocal(box(), {1, 1, 1}, 0).onComplete([] { throw std::runtime_error("no luck"); });
    Object& label = *world.findObject("Canvas")->find("Label");
    tweens::colour(*label.component<Graphic>(), {0, 0, 0, 1}, 0);
    frames(1);
    // Asserted rather than expected, because the lines below index the list.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Box"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("no luck"), std::string::npos) << errors[0];
    // The error was wanted, so it is taken out before TearDown would report it.
    errors.clear();
    EXPECT_EQ(label.component<Graphic>()->colour, glm::vec4(0, 0, 0, 1));
}

/// A module that starts the world's first tween from inside its own frame hook, as an animation event or a
/// trigger would.
class Starter : public Module {
public:
    // Keeps a reference, so the object has to outlive the module's last hook.
    explicit Starter(Object& o) : object(o) {}
    void animate() override {
        // The flag limits this to the first call; later frames start nothing.
        if (!started) tweens::moveLocal(object, {8, 0, 0}, 0);
        started = true;
    }
    Object& object;
    bool started = false;
};

TEST_F(TweensTest, TheFirstTweenMayBeStartedInsideAnotherModulesHookAndRunsInThatFrame) {
    world.addModule(typeid(Starter), std::make_unique<Starter>(box()));
    // With no length and a single frame, the box can only be at its target if the tween was both
    // started and updated within that frame.
    frames(1);
    EXPECT_EQ(box().transform().localPosition(), glm::vec3(8, 0, 0));
}

} // namespace
