/*
 * Checks the way from outlines to pixels: triangulate() turns closed paths into triangles,
 * Mesh::fillPolygon() makes a coloured mesh of them, and a MeshFilter with a MeshRenderer draws a
 * mesh built by hand. The drawing tests share one object whose filter starts without a mesh. Code
 * that writes a mesh's vertices or sub-meshes directly calls markChanged() afterwards, and the
 * tests rely on this to see the change drawn.
 */
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/render_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

// Adds up the triangles' areas without regard to winding. Triangles that overlap count twice, so a
// polygon covered more than once gives too large a sum.
float area(const std::vector<glm::vec2>& points, const std::vector<uint32_t>& triangles) {
    float sum = 0;
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        glm::vec2 a = points[triangles[i]], b = points[triangles[i + 1]], c = points[triangles[i + 2]];
        sum += 0.5f * std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
    }
    return sum;
}

TEST(Triangulate, CoversThePolygonByEvenOddRule) {
    using Paths = std::vector<std::vector<glm::vec2>>;
    struct Case {
        const char* name;
        Paths paths;
        float area; ///< 0: degenerate, nothing comes out
    };
    const Case cases[] = {
        {"square", {{{0, 0}, {2, 0}, {2, 2}, {0, 2}}}, 4},
        {"concave L", {{{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}}, 5},
        {"square with a hole, either winding",
         {{{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {{1, 1}, {3, 1}, {3, 3}, {1, 3}}},
         12},
        {"bow tie crossing itself", {{{0, 0}, {2, 2}, {2, 0}, {0, 2}}}, 2},
        {"collinear", {{{0, 0}, {1, 0}, {2, 0}}}, 0},
        {"too few points", {{{0, 0}, {1, 1}}}, 0},
        {"not finite", {{{0, 0}, {1, 0}, {NAN, 1}}}, 0},
    };
    for (const Case& c : cases) {
        // Receives the points where paths cross, which are in none of the paths. Their indices
        // follow those of the input points: the bow tie has points 0..3, and its crossing at (1,
        // 1) is number 4.
        std::vector<glm::vec2> added;
        auto triangles = triangulate(c.paths, &added);
        std::vector<glm::vec2> points;
        // The paths one after another, then the added points: the order that the indices refer to.
        for (auto& p : c.paths)
            points.insert(points.end(), p.begin(), p.end());
        points.insert(points.end(), added.begin(), added.end());
        // Must come before area(), which looks points up without checking the index.
        for (uint32_t i : triangles)
            ASSERT_LT(i, points.size()) << c.name;
        EXPECT_NEAR(area(points, triangles), c.area, 1e-3f) << c.name;
        // Flat triangles would also add up to no area, so the list itself has to be empty.
        if (c.area == 0) {
            EXPECT_TRUE(triangles.empty()) << c.name;
        }
    }
}

TEST(Triangulate, FillPolygonMakesAColouredMeshOrNone) {
    Mesh mesh;
    uint64_t before = mesh.version();
    ASSERT_TRUE(mesh.fillPolygon({{{0, 0}, {2, 0}, {1, 3}}}, Colour8{10, 20, 30, 255}));
    EXPECT_GT(mesh.version(), before);
    EXPECT_EQ(mesh.vertices.size(), 3u);
    EXPECT_EQ(mesh.triangles().size(), 3u);
    EXPECT_EQ(mesh.colours[2].g, 20);
    EXPECT_EQ(mesh.boundsMax(), glm::vec3(2, 3, 0));
    // Two points enclose nothing. The failed fill also removes the triangle from before and sets
    // the bounds back to zero.
    EXPECT_FALSE(mesh.fillPolygon({{{0, 0}, {1, 0}}}));
    EXPECT_TRUE(mesh.vertices.empty());
    EXPECT_EQ(mesh.boundsMax(), glm::vec3(0));
}

} // namespace

namespace engine::testing {
namespace {

/// A mesh of two squares, left and right of the origin, one sub-mesh each: the left wound clockwise, the
/// right anticlockwise.
std::shared_ptr<Mesh> twoSquares() {
    auto mesh = std::make_shared<Mesh>();
    // The squares span -1.2..-0.2 and 0.2..1.2, with corners from the bottom left round to the top
    // left. Vertices 0..3 are the left square and 4..7 the right one.
    for (float left : {-1.2f, 0.2f})
        for (glm::vec2 corner :
             {glm::vec2(0, -0.5f), glm::vec2(1, -0.5f), glm::vec2(1, 0.5f), glm::vec2(0, 0.5f)})
            mesh->vertices.push_back({left + corner.x, corner.y, 0});
    mesh->submeshes = {{0, 3, 2, 0, 2, 1}, {4, 5, 6, 4, 6, 7}};
    mesh->markChanged();
    return mesh;
}

class RunTimeMeshTest : public RenderTest {
protected:
    // The base class comes first, because the camera and the object need the world it sets up.
    void SetUp() override {
        RenderTest::SetUp();
        makeCamera();
        Object& o = world->create("Squares");
        filter = &o.add<MeshFilter>();
        renderer = &o.add<MeshRenderer>();
    }
    static std::shared_ptr<Material> plain(glm::vec4 colour) {
        auto m = std::make_shared<Material>();
        m->setColour(colour);
        return m;
    }
    /// Pixels at the middle of the left and right squares.
    static constexpr int leftX = width / 2 - 70, rightX = width / 2 + 70, middleY = height / 2;
    // Owned by the object in the world; these only point to them.
    MeshFilter* filter = nullptr;
    MeshRenderer* renderer = nullptr;
};

TEST_F(RunTimeMeshTest, EachSubMeshDrawsWithItsMaterialWhateverItsWinding) {
    filter->sharedMesh = twoSquares();
    renderer->materials = {plain({1, 0, 0, 1}), plain({0, 1, 0, 1})};
    auto shot = drawFrame();
    EXPECT_TRUE(near(at(*shot, leftX, middleY), {255, 0, 0, 255}));
    EXPECT_TRUE(near(at(*shot, rightX, middleY), {0, 255, 0, 255}));
    // One empty entry for two sub-meshes: the first has a null material and the second none at
    // all, and both fall back to the renderer's own, which is white.
    renderer->materials = {nullptr};
    shot = drawFrame();
    EXPECT_TRUE(near(at(*shot, leftX, middleY), {255, 255, 255, 255})) << "none: the renderer's own";
    EXPECT_TRUE(near(at(*shot, rightX, middleY), {255, 255, 255, 255}));
}

TEST_F(RunTimeMeshTest, AnOwnCopyChangesApartFromTheSharedMeshAndIsDrawnAsChanged) {
    auto shared = twoSquares();
    filter->sharedMesh = shared;
    Object& twin = world->create("Twin");
    // Raised by 0.6, the twin spans 0.1..1.1 in height. At 20 pixels below the middle only the
    // first object can show; at 40 above, both could.
    twin.transform().setPosition({0, 0.6f, 0});
    twin.add<MeshFilter>().sharedMesh = shared;
    twin.add<MeshRenderer>().colour = {0, 0, 1, 1};
    // Draws the unchanged mesh once, so that the later frames must replace what was drawn before.
    drawFrame();

    // The right square of the own copy moves off screen to the right.
    Mesh& own = filter->mesh();
    for (size_t i = 4; i < 8; ++i)
        own.vertices[i].x += 5;
    own.markChanged();
    auto shot = drawFrame();
    EXPECT_TRUE(near(at(*shot, leftX, middleY - 20), {255, 255, 255, 255}));
    EXPECT_TRUE(near(at(*shot, rightX, middleY - 20), {0, 0, 0, 255}));
    EXPECT_TRUE(near(at(*shot, rightX, middleY + 40), {0, 0, 255, 255})) << "the twin keeps the shared mesh";
    EXPECT_EQ(shared->vertices[4].x, 0.2f);
    // The bottom left corner goes from 5.2 to -4 while the others stay off screen on the right.
    // The lower triangle now reaches across the view, and at x = 0.7 it covers heights from -0.5
    // to about -0.04, which includes the sampled -0.2.
    own.vertices[4].x = -4;
    own.markChanged();
    shot = drawFrame();
    EXPECT_TRUE(near(at(*shot, rightX, middleY - 20), {255, 255, 255, 255}))
        << "a triangle stretched back over the screen";
}

TEST_F(RunTimeMeshTest, NoMeshDrawsNothingAndTheCallbackBeforeDrawingMayGiveOne) {
    auto shot = drawFrame();
    EXPECT_TRUE(near(at(*shot, leftX, middleY), {0, 0, 0, 255}));
    int calls = 0;
    auto squares = twoSquares();
    // The callback has to run even for a renderer without a mesh, and before the mesh is looked up
    // for drawing. It is called once, for the one camera.
    renderer->onWillRender.add([&](Camera* camera) {
        ++calls;
        EXPECT_NE(camera, nullptr);
        filter->sharedMesh = squares;
    });
    shot = drawFrame();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(near(at(*shot, leftX, middleY), {255, 255, 255, 255})) << "drawn in the frame it was given";
}

} // namespace
} // namespace engine::testing
