/*
 * Checks three components that follow the level camera's view: one switches other objects with its
 * own visibility, one maps the view onto a glass pane, and one stretches a quad over the screen.
 * The fixture spawns the camera rig, and the tests then move objects in or out of view and run a
 * frame or two for the components to react. Quality settings are changed directly and must show
 * without a frame.
 */
#include "hero/camera/camera_fixture.h"

#include "core/quality/quality_settings_manager.h"
#include "hero/camera/camera_render_texture.h"
#include "level/view/glass_reflection.h"
#include "level/view/scene_object_culling.h"
#include "level/view/vignette.h"

namespace camera_test {
namespace {

using zubo::QualitySettingsManager;

/// The level camera rig looking at the origin.
class ViewTest : public CameraFixture {
protected:
    void SetUp() override {
        CameraFixture::SetUp();
        spawnRig();
        frames(2);
    }
    // Handed out inactive so that a test can add components and fill in their fields before
    // activation wakes them.
    Object& make(const char* name, glm::vec3 at) {
        Object& o = world->create(name);
        o.setActive(false);
        o.transform().setPosition(at);
        return o;
    }
};

TEST_F(ViewTest, CullingSwitchesItsTargetsWithTheViewAndAnEmptyListDoesNothing) {
    Object& bird = make("Bird", {0, 0, 0});
    bird.setActive(true);
    // Visibility is judged at the culling object's own position: the Area at x = 80 is out of
    // view, while its target stands in plain view at the origin.
    Object& area = make("Area", {80, 0, 0});
    auto& culling = area.add<zubo::SceneObjectCulling>();
    culling.targets = {&bird};
    area.setActive(true);
    frame();
    EXPECT_FALSE(bird.activeSelf()) << "the first check is forced";
    bird.setActive(true);
    frames(3);
    EXPECT_TRUE(bird.activeSelf()) << "switched by others, it keeps that state until the view changes";
    area.transform().setPosition({0.5f, 0, 0});
    frames(2);
    EXPECT_TRUE(bird.activeSelf());
    EXPECT_TRUE(culling.inFrustum);
    area.transform().setPosition({80, 0, 0});
    frames(2);
    EXPECT_FALSE(bird.activeSelf());

    Object& lonely = make("Lonely", {80, 0, 0});
    Object& other = make("Other", {0, 0, 0});
    other.setActive(true);
    auto& none = lonely.add<zubo::SceneObjectCulling>();
    lonely.setActive(true);
    frames(2);
    // Shows that the check did run and found the object out of view; with no targets listed, the
    // other object keeps its state.
    EXPECT_FALSE(none.lastInFrustum);
    EXPECT_TRUE(other.activeSelf());
}

TEST_F(ViewTest, AGlassPaneSamplesTheViewAtItsVerticesAndTakesTheScreenOnlyWithReflections) {
    Object& pane = make("Pane", {1, 0.5f, 0});
    pane.transform().setLocalScale({2, 1.5f, 1});
    auto& filter = pane.add<MeshFilter>();
    filter.sharedMesh = Mesh::quad();
    auto& meshRenderer = pane.add<MeshRenderer>();
    meshRenderer.sharedMaterial = std::make_shared<Material>();
    meshRenderer.sharedMaterial->setTexture("_MainTex", nullptr);
    auto& glass = pane.add<zubo::GlassReflection>();
    glass.color = {0.8f, 0.9f, 1, 0.5f};
    pane.setActive(true);
    frames(2);
    ASSERT_TRUE(glass.isInFrustum);
    zubo::ViewBounds view = controller->frustumBounds();
    const Mesh& mesh = *filter.drawnMesh();
    ASSERT_EQ(mesh.uv.size(), mesh.vertices.size());
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        glm::vec3 world = pane.transform().transformPoint(mesh.vertices[i]);
        // The view's lower left corner gives (0, 0), its centre (0.5, 0.5) and its upper right
        // corner (1, 1), so each vertex samples the screen right where it is drawn.
        glm::vec2 expected = (glm::vec2(world) - glm::vec2(view.min)) / glm::vec2(view.max - view.min);
        EXPECT_NEAR(mesh.uv[i].x, expected.x, 1e-4f) << i;
        EXPECT_NEAR(mesh.uv[i].y, expected.y, 1e-4f) << i;
        // The tint's alpha of 0.5 becomes a byte: 0.5 * 255 = 127.5, rounded up to 128.
        EXPECT_EQ(mesh.colours[i].a, 128);
    }
    EXPECT_EQ(meshRenderer.sharedMaterial->getTexture("_MainTex"), nullptr) << "post-processing is off";

    QualitySettingsManager::setReflections(2);
    QualitySettingsManager::setPostprocess(true);
    const auto& screen = controller->cameraRenderTexture->downsampledRenderTexture();
    // No frame has run since the settings changed, so the pane must react to the change itself and
    // not on its next update.
    EXPECT_EQ(meshRenderer.sharedMaterial->getTexture("_MainTex"), screen.get()) << "at once";
    EXPECT_TRUE(screen);
    QualitySettingsManager::setReflections(0);
    EXPECT_EQ(meshRenderer.sharedMaterial->getTexture("_MainTex"), nullptr);

    // Out of view it keeps what it had.
    std::vector<glm::vec2> before = mesh.uv;
    // The coordinates were copied beforehand, since mesh is a reference and would show any later
    // change on both sides of the comparison.
    pane.transform().setPosition({90, 0, 0});
    frames(2);
    EXPECT_FALSE(glass.isInFrustum);
    EXPECT_EQ(filter.drawnMesh()->uv, before);
}

TEST_F(ViewTest, AVignetteCoversTheViewOfItsCameraAndWithoutOneStaysPut) {
    Object& cam = controller->camera().object();
    Object& quad = world->create("Vignette", cam);
    quad.transform().setLocalPosition({0.3f, 0.2f, 7});
    auto& vignette = quad.add<zubo::Vignette>();
    frame();
    // Without a camera the quad must keep the odd offset it was given, though its parent is one.
    EXPECT_EQ(quad.transform().localPosition(), glm::vec3(0.3f, 0.2f, 7));
    vignette.camera = &controller->camera();
    frame();
    const Camera& c = controller->camera();
    // Just beyond the near plane, so the quad isn't clipped and lies in front of the level.
    EXPECT_NEAR(quad.transform().localPosition().z, c.nearClip + 0.2f, 1e-5f);
    EXPECT_EQ(quad.transform().localPosition().x, 0);
    // The orthographic size is half the view's height. A size of 5 with an aspect of 1.6 gives a
    // quad 10 high and 16 wide.
    EXPECT_NEAR(quad.transform().localScale().y, 2 * c.orthographicSize, 1e-3f);
    EXPECT_NEAR(quad.transform().localScale().x, 2 * c.orthographicSize * c.aspect(), 1e-3f);
}

} // namespace
} // namespace camera_test
