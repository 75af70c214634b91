/*
 * Checks the maths, mesh and shuffle helpers against results worked out by hand. The maths and
 * mesh tests need no world, while the shuffle test makes one because the random generator it
 * watches belongs to the world's host.
 */
#include "core/maths/geometry_utils.h"
#include "core/maths/maths.h"
#include "core/maths/primitive_utils.h"
#include "core/maths/randomizers.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

using namespace zubo;

namespace {

constexpr float pi = 3.1415927f;

TEST(MathsTest, AnglesComeOutTheShorterWayRound) {
    EXPECT_NEAR(Maths::AngleDifference(0.1f, 6.2f), -0.1831853f, 1e-5f);
    EXPECT_FLOAT_EQ(Maths::AngleDifference(0, pi), pi);
    // The difference of 10 is reduced by one turn to about 3.717, which is still more than pi.
    // Callers must pass angles less than a turn and a half apart to get the shorter way.
    EXPECT_NEAR(Maths::AngleDifference(0, 10), 10 - 2 * pi, 1e-5f); // one wrap only
    EXPECT_NEAR(Maths::AngleDifference(6.2f, 0.1f), 0.1831853f, 1e-5f);
    EXPECT_NEAR(Maths::DeltaAngleRad(0, -0.5f), -0.5f, 1e-6f);
    EXPECT_NEAR(Maths::DeltaAngleRad(0, 4), 4 - 2 * pi, 1e-5f);
    // DeltaAngleRad, unlike AngleDifference, removes several whole turns: 4 pi + 0.25 comes out as
    // 0.25.
    EXPECT_NEAR(Maths::DeltaAngleRad(1, 1 + 4 * pi + 0.25f), 0.25f, 1e-4f);
    EXPECT_NEAR(Maths::AngleSigned({1, 0, 0}, {0, 1, 0}, {0, 0, 1}), 90, 1e-4f);
    // Reversing the axis flips the sign of the same quarter turn.
    EXPECT_NEAR(Maths::AngleSigned({1, 0, 0}, {0, 1, 0}, {0, 0, -1}), -90, 1e-4f);
}

TEST(MathsTest, NumbersAreCutWithHalvesToEvenAndModuloStaysPositive) {
    // Both inputs are exact in binary, so these are true ties: 12.5 goes down to 12 and 37.5 up to
    // 38.
    EXPECT_FLOAT_EQ(Maths::CutDigits(0.125f, 2), 0.12f);
    EXPECT_FLOAT_EQ(Maths::CutDigits(0.375f, 2), 0.38f);
    EXPECT_FLOAT_EQ(Maths::CutDigits(1.005f, 0), 1);
    // The % operator gives -2 here, and adding the divisor brings it to 3.
    EXPECT_EQ(Maths::PositiveModulo(-7, 5), 3);
    EXPECT_EQ(Maths::PositiveModulo(7, 5), 2);
    EXPECT_EQ(Maths::PositiveModulo(-5, 5), 0);
    EXPECT_THROW(Maths::PositiveModulo(3, 0), std::domain_error);
    glm::vec3 fixed = Maths::FixIfNaN({std::nanf(""), 2, std::nanf("")});
    EXPECT_EQ(fixed, glm::vec3(0, 2, 0));
}

TEST(PrimitiveUtilsTest, TheTwoArgumentQuadSpansTwiceItsSizeAndTheGridSpansItsSize) {
    auto quad = PrimitiveUtils::Quad(1, 1);
    // The arguments act as half extents, so the corners lie at -1 and 1, from top left to bottom
    // right.
    EXPECT_EQ(quad->vertices.front(), glm::vec3(-1, 1, 0));
    EXPECT_EQ(quad->vertices.back(), glm::vec3(1, -1, 0));
    EXPECT_EQ(quad->triangles(), (std::vector<uint32_t>{0, 1, 2, 1, 3, 2}));
    EXPECT_EQ(quad->colours[0].r, 0);
    EXPECT_EQ(quad->normals[0], glm::vec3(0, 0, -1));

    auto grid = PrimitiveUtils::Quad(1, 1, 1, 1);
    EXPECT_EQ(grid->vertices.size(), 4u);
    EXPECT_EQ(grid->triangles().size(), 6u);
    EXPECT_EQ(grid->boundsMin(), glm::vec3(-0.5f, -0.5f, 0));
    EXPECT_EQ(grid->boundsMax(), glm::vec3(0.5f, 0.5f, 0));
    EXPECT_EQ(grid->colours[0].g, 255);

    // Four segments across need 5 columns, and 0 segments down still gives one strip with 2 rows:
    // 10 vertices and 4 * 6 indices.
    auto strip = PrimitiveUtils::Quad(2, 1, 4, 0, {1, 0, 3});
    EXPECT_EQ(strip->vertices.size(), 10u);
    EXPECT_EQ(strip->triangles().size(), 24u);
    // Index 6 is row 1, column 1 at 5 vertices a row. Its x is -1 + 2/4 + 1 = 0.5, the last 1
    // coming from the offset, which also gives z = 3.
    EXPECT_EQ(strip->vertices[6], glm::vec3(0.5f, 0.5f, 3)); // second row, second column
    EXPECT_EQ(strip->uv[6], glm::vec2(0.25f, 1));
    EXPECT_EQ(std::vector<uint32_t>(strip->triangles().begin(), strip->triangles().begin() + 6),
              (std::vector<uint32_t>{0, 5, 1, 5, 6, 1}));
}

TEST(GeometryUtilsTest, EditsColoursByChannelAndMovesVertices) {
    auto mesh = PrimitiveUtils::Quad(1, 1, 1, 1);
    GeometryUtils::ChangeMeshColor(*mesh, GeometryUtils::ColorChannel::ALPHA, 0.5f);
    EXPECT_EQ(mesh->colours[3].a, 128); // 127.5 to the even neighbour
    EXPECT_EQ(mesh->colours[3].r, 255);
    // The value 4 names no channel, so the alpha set above has to stay at 128.
    GeometryUtils::ChangeMeshColor(*mesh, static_cast<GeometryUtils::ColorChannel>(4), uint8_t(7));
    EXPECT_EQ(mesh->colours[3].a, 128);
    GeometryUtils::ChangeMeshColor(*mesh, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(mesh->colours[0].g, 0);

    GeometryUtils::TRSMesh(*mesh, {1, 0, 0}, {0, 0, 90}, {2, 2, 1});
    // Scaling gives (1, 1), the quarter turn (-1, 1) and the move (0, 1). Any other order of the
    // three steps would end elsewhere.
    EXPECT_NEAR(mesh->vertices[3].x, 0, 1e-5f); // (0.5, 0.5) scaled, turned a quarter, moved
    EXPECT_NEAR(mesh->vertices[3].y, 1, 1e-5f);
}

TEST(RandomizersTest, ShufflesAPermutationAndLeavesASingleElementWithoutDrawing) {
    engine::World world;
    std::vector<int> one{4};
    // Declared with auto, this is a copy that later draws can't alter, so equality afterwards
    // means that nothing was drawn.
    auto before = world.host().random();
    Randomizers::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{4});
    EXPECT_EQ(world.host().random(), before);

    std::vector<int> many{0, 1, 2, 3, 4, 5, 6, 7};
    Randomizers::Shuffle(many);
    EXPECT_NE(many, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    // Sorting back to the full sequence shows that no element was lost or doubled.
    std::sort(many.begin(), many.end());
    EXPECT_EQ(many, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

} // namespace
