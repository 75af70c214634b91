/*
 * Loads a hint from its scene template, steps the world by whole frames, and checks both the
 * component's own fields and the pixels it draws. Most cases set a destination index and then
 * follow it: the hint takes up the index on one step and the ring's position follows on the next,
 * so the number of frames run matters. Several cases write internal fields such as the tween's
 * progress to reach a point in the cycle directly. The last case builds the quad renderer by hand,
 * without the template.
 */
#include "core/tween/tiny_tween.h"
#include "engine/render/render_fixture.h"
#include "level/decoration/uv_mapper_2d.h"
#include "puzzles/hints/interaction_hint.h"
#include "puzzles/hints/interaction_hint_renderer.h"

namespace {

using namespace engine;
using zubo::InteractionHint;

/// The hint from its template over three targets on a dark background, drawn by the real renderer.
class InteractionHintTest : public engine::testing::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        makeCamera({0.1f, 0.1f, 0.15f, 1});
    }
    // The text in hintFields is spliced in right after the interactionTargets array, so it must be
    // empty or start with a comma. The reference returned belongs to the world's Hint object and
    // ends with it.
    InteractionHint& load(const std::string& hintFields = "") {
        world->loadSceneFromText("level", R"({"objects": [
            {"name": "A", "position": [-0.9, 0]}, {"name": "B", "position": [0.9, 0]},
            {"name": "C", "position": [0, 0.5]},
            {"name": "Hint", "template": "Level/Hints/InteractionHint", "set": {"InteractionHint": {
                "interactionTargets": ["../A", "../B", "../C"])" +
                                              hintFields + "}}}]}");
        return *world->findObject("Hint")->component<InteractionHint>();
    }
    static glm::vec2 ringCentre(InteractionHint& hint) { return hint.uvModifier->vrTransform.position; }
    /// Brightness at a world point of the last frame.
    int brightness(const Texture& shot, glm::vec2 world) {
        // The world origin lies at the frame's centre and one unit is 100 pixels, so {0.9, 0} is
        // read 90 pixels right of the centre.
        glm::ivec4 c = at(shot, int(width / 2 + world.x * 100), int(height / 2 + world.y * 100));
        return c.r + c.g + c.b;
    }
    void frames(int n) { world->runFrames(n); }
};

TEST_F(InteractionHintTest, TheRingIsDrawnAroundTheShownTargetAndNowhereElse) {
    InteractionHint& hint = load(R"(, "autoStart": true)");
    hint.setDestinationIndex(1);
    frames(3);
    EXPECT_EQ(ringCentre(hint), glm::vec2(0.9f, 0));
    auto shot = drawFrame();
    // The product is 0.504, so around B at x 0.9 the left edge is sampled at 0.396. The mirrored
    // point at -0.396 is where a ring around A would show.
    const float ring = 0.36f * 1.4f; // the shader's ring radius in projection units, times the scale
    EXPECT_GT(brightness(*shot, {0.9f - ring, 0}), 300) << "on the ring";
    EXPECT_GT(brightness(*shot, {0.9f, ring}), 300);
    EXPECT_LT(brightness(*shot, {-0.9f + ring, 0}), 100) << "no ring at the other targets";
    EXPECT_LT(brightness(*shot, {0.9f, 0.85f}), 100) << "clear outside the ring";
}

TEST_F(InteractionHintTest, ADestinationIsTakenUpInTheFirstFourSecondsOfACycleOnly) {
    InteractionHint& hint = load(R"(, "autoStart": true)");
    frames(2);
    EXPECT_EQ(ringCentre(hint), glm::vec2(-0.9f, 0));
    hint.setDestinationIndex(2);
    frames(2);
    EXPECT_EQ(hint._currentIndex, 2);
    EXPECT_EQ(ringCentre(hint), glm::vec2(0, 0.5f)) << "the position follows one step after the index";

    hint.tween->progress = 4.5f; // the last second of the cycle: the pointer holds its target
    hint.setDestinationIndex(0);
    frames(1);
    EXPECT_EQ(hint._currentIndex, 2);
    // Enough frames to run out the half second left after 4.5 and enter a new cycle, where the
    // stored index 0 is taken up.
    frames(40);
    EXPECT_EQ(hint._currentIndex, 0) << "taken up when the next cycle starts";
}

TEST_F(InteractionHintTest, IndicesClampAndStepOverAllTargetsButTheLast) {
    InteractionHint& hint = load();
    struct Case {
        int written, stored;
    };
    // Three targets allow 0 to 2, so -3 becomes 0 and 10 becomes 2.
    for (Case c : {Case{-3, 0}, Case{10, 2}, Case{1, 1}}) {
        hint.setDestinationIndex(c.written);
        EXPECT_EQ(hint.destinationIndex(), c.stored) << c.written;
    }
    // Stepping with three targets moves between 0 and 1 only: Next from 1 wraps to 0, and Previous
    // from 0 wraps to 1. Index 2 is reached by setting the destination, not by stepping.
    hint._currentIndex = 1;
    hint.Next();
    EXPECT_EQ(hint._currentIndex, 0);
    hint.Previous();
    EXPECT_EQ(hint._currentIndex, 1);
    hint.interactionTargets.pop_back();
    hint.Next();
    EXPECT_EQ(hint._currentIndex, 0) << "with two targets it stays at the first";
}

TEST_F(InteractionHintTest, StopFreezesThePointerOnItsTargetAndResetBeforeWakingIsCarriedOut) {
    InteractionHint& hint = load();
    EXPECT_FALSE(hint.tween->isPlaying()) << "stopped unless it starts by itself";
    hint.setDestinationIndex(1);
    // While the tween is stopped no frame moves the hint on, so Stop itself does the steps: the
    // first takes up index 1, and by the second the ring has followed.
    hint.Stop();
    EXPECT_EQ(hint._currentIndex, 1);
    hint.Stop();
    EXPECT_EQ(ringCentre(hint), glm::vec2(0.9f, 0));
    hint.Play();
    EXPECT_TRUE(hint.tween->isPlaying());

    Object& late = world->create("Late");
    // The object is inactive while its components are added, so the modifier and targets can be
    // filled in and Reset called before the hint wakes.
    late.setActive(false);
    late.add<MeshFilter>();
    late.add<MeshRenderer>();
    auto& mapper = late.add<zubo::UVMapper2D>();
    auto& early = late.add<InteractionHint>();
    early.uvModifier = &mapper;
    early.interactionTargets = {world->findObject("B")};
    early.Reset(true);
    late.setActive(true);
    EXPECT_TRUE(early.tween->isPlaying()) << "the early reset restarted it at wake-up";
    EXPECT_FALSE(early.reset);
    EXPECT_EQ(mapper.vrTransform.position, glm::vec2(0.9f, 0));
}

TEST_F(InteractionHintTest, ATargetThatIsGoneLeavesTheRingWhereItIsAndTheCycleEndsWithTheHint) {
    InteractionHint& hint = load(R"(, "autoStart": true)");
    frames(2);
    engine::destroy(world->findObject("A"));
    frames(1);
    // No target stands at {5, 5}, so a hint that still wrote a position would be seen to move the
    // ring.
    hint.uvModifier->vrTransform.position = {5, 5};
    frames(2);
    EXPECT_EQ(ringCentre(hint), glm::vec2(5, 5));

    // This extra owner keeps the tween alive past its hint, so its state can still be asked.
    std::shared_ptr<zubo::TinyTween> cycle = hint.tween;
    engine::destroyImmediate(&hint);
    EXPECT_TRUE(cycle->beingDestroyed()) << "the endless cycle goes with its hint, not a motor pass later";
}

TEST_F(InteractionHintTest, TheRendererQuadTakesItsColourAndSizeOnlyWhenTheyChange) {
    Object& o = world->create("Marker");
    // The depth of 3 shows below that Move changes x and y and leaves z alone.
    o.transform().setPosition({0, 0, 3});
    auto& filter = o.add<MeshFilter>();
    o.add<MeshRenderer>();
    auto& marker = o.add<zubo::InteractionHintRenderer>();
    EXPECT_EQ(o.component<MeshRenderer>()->sortingOrder, 1000);
    std::shared_ptr<Mesh> first = filter.sharedMesh;
    ASSERT_TRUE(first);
    EXPECT_EQ(first->vertices.size(), 4u);
    marker.setSize({1, 1.000001f});
    EXPECT_EQ(filter.sharedMesh, first) << "a size within 1e-5 keeps the quad";
    uint64_t version = first->version();
    marker.setColor({1, 1, 1, 1});
    EXPECT_EQ(first->version(), version) << "the same colour recolours nothing";
    marker.setColor({1, 0, 0, 1});
    EXPECT_EQ(first->colours[2].g, 0);
    marker.setSize({0.5f, 0.4f});
    ASSERT_NE(filter.sharedMesh, first);
    // The quad is centred on its origin, so a width of 0.5 reaches 0.25 to the right.
    EXPECT_NEAR(filter.sharedMesh->boundsMax().x, 0.25f, 1e-6f);
    EXPECT_EQ(filter.sharedMesh->colours[0].g, 0) << "the new quad keeps the colour";
    marker.Move(1.5f, -0.5f);
    EXPECT_EQ(o.transform().position(), glm::vec3(1.5f, -0.5f, 3));

    auto shot = drawFrame();
    glm::ivec4 c = at(*shot, width / 2 + 150, height / 2 - 50);
    EXPECT_GT(c.r, 200);
    EXPECT_LT(c.g, 30);
}

} // namespace
