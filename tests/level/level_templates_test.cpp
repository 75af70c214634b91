/*
 * Places the decoration templates together in one scene, runs them for 30 frames, draws once and
 * checks that the meshes and the ring's collider were built.
 */
#include "hero/camera/camera_fixture.h"

#include <fmt/format.h>

namespace camera_test {
namespace {

/// The generic decoration templates, placed as a level places them, under the level camera.
class LevelTemplatesTest : public CameraFixture {
protected:
    void SetUp() override {
        CameraFixture::SetUp();
        spawnRig();
        // Lets the rig settle before a test adds its own scene.
        frames(2);
    }
};

TEST_F(LevelTemplatesTest, EachTemplatePlacesWiresAndDrawsWithoutAMistake) {
    const char* templates[] = {
        "Level/Water/Water",        "Level/Water/Lava",           "Level/Ropes/SaggingRope",
        "Level/Ropes/ElectricRope", "Level/Ropes/PhysicsRope",    "Level/Ropes/Ring",
        "Level/Swarm/Fireflies",    "Level/Effects/Sparks",       "Level/Effects/Eye",
        "Level/Decoration/Flame",   "Level/Hints/InteractionHint"};
    std::string objects;
    // Each object is named after the last part of its template path, so "Level/Water/Lava" becomes
    // "Lava". The lookups below rely on that, and two templates must not share a last part.
    for (std::string path : templates)
        objects += fmt::format(R"({}{{"name": "{}", "template": "{}", "position": [1, 0.5]}})",
                               objects.empty() ? "" : ", ", path.substr(path.rfind('/') + 1), path);
    world->loadSceneFromText("decoration", R"({"objects": [)" + objects + "]}");
    frames(30);
    drawFrame();
    for (const char* name : {"SaggingRope", "ElectricRope", "PhysicsRope", "Water", "Lava"}) {
        auto* filter = world->findObject(name)->component<MeshFilter>();
        ASSERT_NE(filter->sharedMesh, nullptr) << name;
        EXPECT_FALSE(filter->sharedMesh->vertices.empty()) << name;
    }
    // A ring needs two outlines, the outer edge and the hole.
    EXPECT_EQ(world->findObject("Ring")->component<PolygonCollider>()->paths.size(), 2u)
        << "the ring is built when it wakes";
}

} // namespace
} // namespace camera_test
