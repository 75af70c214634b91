#include "engine/render/mesh.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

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
        std::vector<glm::vec2> added;
        auto triangles = triangulate(c.paths, &added);
        std::vector<glm::vec2> points;
        for (auto& p : c.paths)
            points.insert(points.end(), p.begin(), p.end());
        points.insert(points.end(), added.begin(), added.end());
        for (uint32_t i : triangles)
            ASSERT_LT(i, points.size()) << c.name;
        EXPECT_NEAR(area(points, triangles), c.area, 1e-3f) << c.name;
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
    EXPECT_FALSE(mesh.fillPolygon({{{0, 0}, {1, 0}}}));
    EXPECT_TRUE(mesh.vertices.empty());
    EXPECT_EQ(mesh.boundsMax(), glm::vec3(0));
}

} // namespace
