/*
 * Switches post-processing and reflections through the quality settings and checks which textures
 * the rig holds and what colour reaches the screen. With post-processing on, the game is drawn
 * into a texture that a quad then shows, so texture and quad have to come and go together.
 */
#include "hero/camera/camera_fixture.h"

#include "core/quality/quality_settings_manager.h"
#include "hero/camera/camera_render_texture.h"
#include "hero/camera/deform_view_controller.h"

namespace camera_test {
namespace {

class PostProcessTest : public CameraFixture {
protected:
    // Expected at the middle of an empty view; the checks allow a difference of 6.
    static constexpr glm::ivec4 sky{184, 219, 242, 255};
    DeformViewController& deform() { return *controller->deformViewController; }
};

TEST_F(PostProcessTest, OffTheGameDrawsStraightToTheScreen) {
    spawnRig();
    frames(2);
    EXPECT_FALSE(controller->cameraRenderTexture->_renderTexture);
    EXPECT_FALSE(controller->camera().target);
    EXPECT_FALSE(deform().postprocessGO->activeSelf()) << "no quad without a picture to show";
    EXPECT_TRUE(engine::testing::near(pixel(width / 2, height / 2), sky, 6));
}

TEST_F(PostProcessTest, SwitchingItOnAfterABarkShowsTheGame) {
    spawnRig();
    frames(2);
    // The order matters: the controller is already enabled when post-processing comes on, so the
    // quad cannot count on being switched on by a later enable.
    deform().setEnabled(true); // what a bark does with post-processing off
    frame();
    QualitySettingsManager::setPostprocess(true);
    frames(2);
    EXPECT_TRUE(deform().postprocessGO->activeSelf());
    EXPECT_TRUE(controller->cameraRenderTexture->_renderTexture);
    EXPECT_TRUE(engine::testing::near(pixel(width / 2, height / 2), sky, 6));
}

TEST_F(PostProcessTest, WithoutReflectionsTheScreenTextureIsNotRebuiltEveryFrame) {
    QualitySettingsManager::setPostprocess(true);
    QualitySettingsManager::setReflections(0);
    spawnRig();
    frames(2);
    // Comparing the address with the one three frames later shows whether the texture was
    // replaced.
    const RenderTexture* texture = controller->cameraRenderTexture->_renderTexture.get();
    ASSERT_TRUE(texture);
    EXPECT_FALSE(controller->cameraRenderTexture->_downsampledRenderTexture);
    frames(3);
    EXPECT_EQ(controller->cameraRenderTexture->_renderTexture.get(), texture);
    EXPECT_TRUE(engine::testing::near(pixel(width / 2, height / 2), sky, 6))
        << "the far camera's sky survives";
}

} // namespace
} // namespace camera_test
