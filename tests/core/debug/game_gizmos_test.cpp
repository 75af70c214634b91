/*
 * Checks gizmo drawing in three ways: pixels of shapes drawn at once, the contents of the queue
 * for delayed shapes, and the box used for culling. The queue and the box are static state of the
 * gizmo classes, so they are read right after the call that fills them.
 */
#include "core/debug/game_gizmos.h"
#include "engine/render/render_fixture.h"

#include <glm/gtc/matrix_transform.hpp>

using namespace zubo;

namespace {

class GameGizmosTest : public engine::testing::RenderTest {};

const glm::vec4 RED{1, 0, 0, 1}, GREEN{0, 1, 0, 1}, CLEAR{0, 0, 0, 0};

TEST_F(GameGizmosTest, ShapesDrawNowThroughTheirMatrix) {
    makeCamera();
    // A filled square one unit wide, moved half a unit right by its matrix: 100 pixels a unit.
    GameGizmos::DrawRectangleNow({0, 0}, {1, 1}, CLEAR, RED, glm::translate(glm::mat4(1), {0.5f, 0, 0}));
    // A pie of the upper half only, at the left.
    GameGizmos::DrawPieNow({-1, 0}, 0.5f, 0, 180, CLEAR, GREEN, glm::mat4(0));
    auto picture = drawFrame();
    // The matrix moves the square to pixels 160 to 260 across. Unmoved it would cover 110 to 210,
    // and the next sample at 115 would be red.
    EXPECT_TRUE(engine::testing::near(at(*picture, 160 + 50, 90), {255, 0, 0, 255}));
    EXPECT_TRUE(engine::testing::near(at(*picture, 160 - 45, 90), {0, 0, 0, 255})) << "left of the square";
    // The pie's centre is at pixel 60 with a radius of 50, so both samples lie within its circle,
    // and only the half circle's angles tell them apart.
    EXPECT_TRUE(engine::testing::near(at(*picture, 160 - 100, 90 + 25), {0, 255, 0, 255}));
    EXPECT_TRUE(engine::testing::near(at(*picture, 160 - 100, 90 - 25), {0, 0, 0, 255})) << "below the pie";
}

TEST_F(GameGizmosTest, QueuedShapesWaitForAQueueAndLinesDefaultToWhite) {
    GameGizmos::DrawLine(glm::vec3(0), glm::vec3(1), CLEAR, glm::mat4(0));
    EXPECT_FALSE(GameGizmos::renderQueue->has_value()) << "the game makes no queue";
    GameGizmos::renderQueue = GameGizmos::Queue{};
    const glm::vec2 points[] = {{0, 0}, {2, 1}, {3, -1}};
    GameGizmos::DrawLine(points, CLEAR, glm::mat4(0));
    // One entry, not two: the line drawn while there was no queue was dropped, not kept for later.
    ASSERT_EQ((*GameGizmos::renderQueue)->size(), 1u);
    auto& line = static_cast<GameGizmoLinePass&>(*(*GameGizmos::renderQueue)->front());
    // A clear colour and an all-zero matrix stand for "not given" and become white and the
    // identity.
    EXPECT_EQ(line.color, glm::vec4(1));
    EXPECT_EQ(line.matrix, glm::mat4(1));
    EXPECT_EQ(line.line.back(), glm::vec3(3, -1, 0));
}

TEST(GizmoCulling, ABoxIsOutsideOnlyWhenWhollyBehindAPlane) {
    // Everything left of x = 1 is inside.
    const std::vector<glm::vec4> planes{{-1, 0, 0, 1}};
    GameGizmoLinePass pass;
    pass.line = {{2, 5, 3}, {4, 6, 3}};
    pass.Render(&planes);
    EXPECT_EQ(GameGizmoLinePass::TEMP_BOUNDS->min, glm::vec3(2, 5, 0)) << "the box always holds z = 0";
    EXPECT_EQ(GameGizmoLinePass::TEMP_BOUNDS->max, glm::vec3(4, 6, 3));
    // The plane gives 1 - x, so the box from x = 2 to 4 has -1 to -3 and is wholly behind it. The
    // box below starts at 0.5, which gives +0.5, and so must be kept.
    EXPECT_TRUE(GameGizmoLinePass::TEMP_BOUNDS->outside(planes));
    EXPECT_FALSE((GizmoBounds{{0.5f, 0, 0}, {4, 1, 0}}.outside(planes))) << "a box across the plane";
}

} // namespace
