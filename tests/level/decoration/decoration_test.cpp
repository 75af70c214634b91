/*
 * Checks mesh and picture flip-books, scrolling and projected textures, sorting numbers and mesh
 * bounds, mostly by stepping the world and reading back the component state, and in places by
 * drawing a frame. flipBook() builds a book whose meshes carry their own index, and shownFrame()
 * reads that index from the mesh filter. Books made in one test share the completion counter, so a
 * test that makes a second book must reset it first.
 */
#include "engine/render/render_fixture.h"
#include "engine/scene/time.h"
#include "level/decoration/mesh_buffer_animator.h"
#include "level/decoration/mesh_uv_animator.h"
#include "level/decoration/recalculate_bounds_children.h"
#include "level/decoration/sprite_sorter.h"
#include "level/decoration/uv_mapper_2d.h"
#include "level/decoration/uv_mapper_group_2d.h"
#include "level/decoration/uv_mapper_group_position_controll.h"

#include <fmt/format.h>

#include <cmath>

namespace {

using namespace engine;
using zubo::MeshBufferAnimator;
using Wrap = MeshBufferAnimator::WrapMode;

/// Flip-books, scrolling and projected textures, sorting and bounds, drawn by the real renderer.
class DecorationTest : public engine::testing::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        makeCamera({0.1f, 0.1f, 0.12f, 1});
    }
    /// A flip-book of four one-vertex meshes, to tell which is shown.
    MeshBufferAnimator& flipBook(Wrap wrap, int loops = -1) {
        Object& o = world->create("Book");
        // Kept inactive until the buffer, wrap mode and listener are set, because the book begins
        // to play by itself once it runs.
        o.setActive(false);
        auto& filter = o.add<MeshFilter>();
        auto& book = o.add<MeshBufferAnimator>();
        for (int i = 0; i < 4; ++i) {
            frames.push_back(std::make_shared<Mesh>());
            // The frame number is stored as the x of the only vertex. back() is used because the
            // list keeps growing when a test makes a second book, so i would then point at an
            // older mesh.
            frames.back()->vertices = {{float(i), 0, 0}};
            book.buffer.push_back(frames.back());
        }
        book.wrapMode = wrap;
        book.loops = loops;
        book.m_onComplete.add([this](Component*) { ++completions; });
        o.setActive(true);
        (void)filter;
        return book;
    }
    // Gives -1 when the filter has no mesh, which no real frame number can equal.
    int shownFrame(MeshBufferAnimator& book) {
        const Mesh* m = book.object().component<MeshFilter>()->sharedMesh.get();
        return m ? int(m->vertices[0].x) : -1;
    }
    void frame(double seconds = 1.0 / 60) { world->frame(seconds); }
    std::vector<std::shared_ptr<Mesh>> frames;
    int completions = 0;
};

TEST_F(DecorationTest, AFlipBookShowsTheFrameForItsProgressWithHalvesToEven) {
    MeshBufferAnimator& book = flipBook(Wrap::ONCE);
    struct Case {
        float progress;
        int frame;
    };
    // The expected frames fit progress times 4 minus 0.5, rounded with halves to even and held
    // within 0 to 3. So 0.25 gives 0.5 and frame 0, 0.5 gives 1.5 and frame 2, and 0.75 gives 2.5
    // and frame 2.
    for (Case c : {Case{0.1f, 0}, Case{0.25f, 0}, Case{0.3f, 1}, Case{0.5f, 2}, Case{0.75f, 2}, Case{0.8f, 3},
                   Case{1, 3}}) {
        book.progress = c.progress;
        book.UpdateMesh();
        EXPECT_EQ(shownFrame(book), c.frame) << c.progress;
    }
}

TEST_F(DecorationTest, OncePlaysToTheLastFrameAndStopsOrRewindsToTheFirst) {
    MeshBufferAnimator& book = flipBook(Wrap::ONCE);
    frame();
    EXPECT_TRUE(book.isPlaying()) << "plays when it starts";
    // 70 frames run a little past the end of one pass, so a book that failed to stop would be
    // caught.
    world->runFrames(70);
    EXPECT_FALSE(book.isPlaying());
    EXPECT_EQ(shownFrame(book), 3);
    EXPECT_EQ(completions, 1);

    // With rewind set, a finished run ends at progress 0 instead of on the last frame, and it
    // still counts as a completion.
    book.rewind = true;
    book.Restart();
    world->runFrames(70);
    EXPECT_EQ(book.progress, 0);
    EXPECT_EQ(shownFrame(book), 0);
    EXPECT_EQ(completions, 2);
}

TEST_F(DecorationTest, ALoopOfTwoMorePassesCompletesOnceAtTheEndOfItsThirdAndAPingPongNever) {
    // Two loops come on top of the first pass, so the end is after 3 passes, or 180 frames. The
    // first check at 150 is in the middle of the third pass, the next at 190 is just after it.
    MeshBufferAnimator& loop = flipBook(Wrap::LOOP, 2);
    world->runFrames(2 * 60 + 30);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(loop.isPlaying());
    world->runFrames(40);
    EXPECT_EQ(completions, 1);
    // Counted from 0, so the third pass is number 2.
    EXPECT_EQ(loop.currentLoop, 2);
    // Two more passes' worth of frames must not raise the event again.
    world->runFrames(120);
    EXPECT_EQ(completions, 1);

    // The finished loop is still in the world, but it no longer completes, so from here on the
    // counter speaks for the ping-pong alone.
    completions = 0;
    MeshBufferAnimator& pong = flipBook(Wrap::PING_PONG);
    world->runFrames(60 * 5 + 30);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(pong.isPlaying());
    EXPECT_GE(pong.currentLoop, 5);
}

TEST_F(DecorationTest, ALoopOfNoLengthStaysOnItsFirstFrame) {
    MeshBufferAnimator& book = flipBook(Wrap::LOOP);
    // Dividing the elapsed time by a zero duration could give NaN, which would then spoil the
    // choice of frame.
    book.duration = 0;
    world->runFrames(5);
    EXPECT_EQ(book.progress, 0) << "not NaN";
    EXPECT_EQ(shownFrame(book), 0);
}

TEST_F(DecorationTest, APictureFlipBookIsDrawnFrameByFrame) {
    world->loadSceneFromText("deco", R"({"objects": [{"name": "Flame", "template": "Level/Decoration/Flame",
        "scale": [2, 2]}]})");
    auto& book = *world->findObject("Flame")->component<zubo::VectorGraphicsBufferAnimator>();
    auto& sprite = *world->findObject("Flame")->component<SpriteRenderer>();
    // Pictures are told apart by address, so the size of the set is the number of different frames
    // shown.
    std::set<const Picture*> shown;
    for (int i = 0; i < 30; ++i) {
        frame();
        shown.insert(sprite.picture.get());
    }
    EXPECT_EQ(shown.size(), 4u);
    // Paused so that the drawing captures one settled picture.
    book.Pause();
    auto shot = drawFrame();
    glm::ivec4 c = at(*shot, width / 2, height / 2 - 10);
    EXPECT_GT(c.r, 200) << "the warm flame";
    EXPECT_GT(c.r, c.b + 60);
}

TEST_F(DecorationTest, ScrollingRunsThroughOneTextureWidthWithTheSignOfTheSpeed) {
    Object& o = world->create("River");
    o.add<MeshFilter>().sharedMesh = Mesh::quad();
    auto& r = o.add<MeshRenderer>();
    r.sharedMaterial = std::make_shared<Material>(Shader::find("Unlit/Texture"));
    auto& scroll = o.add<zubo::MeshUVAnimator>();
    scroll.speed = -0.5f;
    float lowest = 0;
    // 300 frames at 0.5 widths per second cover 2.5 widths, so the offset has to wrap. It stays
    // above -1 and at most 0, keeping the sign of the speed.
    for (int i = 0; i < 300; ++i) {
        frame();
        const float u = r.sharedMaterial->textureOffset().x;
        EXPECT_LE(u, 0);
        EXPECT_GT(u, -1);
        lowest = std::min(lowest, u);
    }
    // Each frame moves the offset by about 0.008, so a full pass must come this close to -1.
    EXPECT_LT(lowest, -0.95f);
}

TEST_F(DecorationTest, AProjectedTextureFollowsItsRectangleAndAZeroScaleGivesTheMiddle) {
    Object& o = world->create("Wall");
    o.transform().setPosition({0.5f, 0, 0});
    o.add<MeshFilter>();
    o.add<MeshRenderer>();
    auto& mapper = o.add<zubo::UVMapper2D>();
    auto source = std::make_shared<Mesh>();
    source->vertices = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
    source->triangles() = {0, 1, 2, 0, 2, 3};
    mapper.sharedMesh = source;
    // The mapping is 0.5 plus centre minus vertex over scale. For the corner at (1, 1) that is 0.5
    // - 1/2 = 0 across and 0.5 - 1/4 = 0.25 up.
    mapper.vrTransform.scale = {2, 4};
    drawFrame();
    const Mesh* shown = o.component<MeshFilter>()->sharedMesh.get();
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown, source.get()) << "a working copy; the source is untouched";
    EXPECT_TRUE(source->uv.empty());
    // Centre minus vertex: the corner at (-1, -1) maps to (1, 0.75).
    EXPECT_EQ(shown->uv[0], glm::vec2(1, 0.75f));
    EXPECT_EQ(shown->uv[2], glm::vec2(0, 0.25f));

    // A zero width cannot be divided by, so each vertex gets 0.5 across. The mesh pointer from the
    // first draw is read again here, so the working copy must be updated in place.
    mapper.vrTransform.scale = {0, 4};
    drawFrame();
    EXPECT_EQ(shown->uv[0].x, 0.5f);
    EXPECT_EQ(shown->uv[1].x, 0.5f);

    // In world space the rectangle is given in the world; the object's own place is taken out.
    mapper.worldSpace = true;
    // The object stands at x = 0.5, which puts its corner (-1, -1) at (-0.5, -1) in the world.
    // Centre minus vertex is (1, 1), and halved plus 0.5 gives (1, 1). Ignoring the object's place
    // would give 1.25 across.
    mapper.vrTransform = {{0.5f, 0}, 0, {2, 2}};
    drawFrame();
    EXPECT_EQ(shown->uv[0], glm::vec2(1, 1));

    mapper.sharedMesh = nullptr;
    drawFrame();
    EXPECT_EQ(o.component<MeshFilter>()->sharedMesh, nullptr);
}

TEST_F(DecorationTest, AGroupSharesOneProjectionThatAnObjectCanDrive) {
    world->loadSceneFromText("deco", R"({"objects": [
        {"name": "A", "components": {"MeshFilter": {}, "MeshRenderer": {}, "UVMapper2D": {"worldSpace": true}}},
        {"name": "B", "components": {"MeshFilter": {}, "MeshRenderer": {}, "UVMapper2D": {"worldSpace": true}}},
        {"name": "Group", "components": {"UVMapperGroup2D": {"uvMappers": ["../A", "../B"]}}},
        {"name": "Driver", "position": [2, 1], "rotation": 30, "scale": [3, 2], "components": {
            "UvMapperGroupPositionControll": {"group": "../Group", "positionOffset": [0.5, 0], "scaleOffset": [2, 1]}}}]})");
    // Values pass from the driver to the group and from the group to its mappers, and the second
    // frame gives them time to arrive.
    frame();
    frame();
    for (const char* name : {"A", "B"}) {
        const auto& t = world->findObject(name)->component<zubo::UVMapper2D>()->vrTransform;
        // The driver's position plus its offset is (2 + 0.5, 1 + 0). Its scale is multiplied
        // instead, (3 * 2, 2 * 1), and its rotation goes through unchanged.
        EXPECT_EQ(t.position, glm::vec2(2.5f, 1)) << name;
        EXPECT_NEAR(t.rotation, 30, 1e-4f);
        EXPECT_EQ(t.scale, glm::vec2(6, 2));
    }
}

TEST_F(DecorationTest, SortersNumberTheirRenderersDepthFirstAndLeaveANestedSortersSubtree) {
    world->loadSceneFromText(
        "deco", R"({"objects": [{"name": "Root", "components": {"SpriteSorter": {"layerIndexStart": 10}},
        "children": [
          {"name": "A", "components": {"SpriteRenderer": {}}, "children": [{"name": "A1", "components": {"SpriteRenderer": {}}}]},
          {"name": "Inner", "components": {"SpriteRenderer": {}, "SpriteSorter": {"layerIndexStart": 100}},
           "children": [{"name": "I1", "components": {"SpriteRenderer": {}}}]},
          {"name": "Plain", "children": [{"name": "P1", "components": {"SpriteRenderer": {}}}]},
          {"name": "B", "components": {"SpriteRenderer": {}}}]}]})");
    frame();
    auto order = [this](const char* path) {
        return world->findObject("Root")->find(path)->component<SpriteRenderer>()->sortingOrder;
    };
    EXPECT_EQ(order("A"), 10);
    EXPECT_EQ(order("A/A1"), 11);
    EXPECT_EQ(order("Inner"), 0) << "neither the child with its own sorter";
    EXPECT_EQ(order("Inner/I1"), 100) << "nor its subtree: its own sorter numbers it";
    // Plain has no renderer and uses up no number, and neither does Inner, so this follows
    // directly on 11.
    EXPECT_EQ(order("Plain/P1"), 12);
    EXPECT_EQ(order("B"), 13);
}

TEST_F(DecorationTest, BoundsAreRecomputedForTheWholeSubtreeWhenEnabled) {
    Object& root = world->create("Root");
    Object& child = world->create("Child", root);
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{0, 0, 0}, {1, 1, 0}};
    // Bounds are cached, and marking the mesh as changed makes the next read see the first two
    // vertices. The later push_back is left unmarked on purpose, so the cache goes stale.
    mesh->markChanged();
    child.add<MeshFilter>().sharedMesh = mesh;
    ASSERT_EQ(mesh->boundsMax().x, 1);
    mesh->vertices.push_back({3, -2, 0});
    EXPECT_EQ(mesh->boundsMax().x, 1) << "stale until recomputed";
    // The root is already active, so adding the component does the work at once, without a frame.
    // The mesh sits on the child, which shows that the subtree is walked.
    root.add<zubo::RecalculateBoundsChildren>();
    EXPECT_EQ(mesh->boundsMax().x, 3);
    EXPECT_EQ(mesh->boundsMin().y, -2);
}

} // namespace
