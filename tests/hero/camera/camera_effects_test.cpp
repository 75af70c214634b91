/*
 * Attaches one camera effect to an object in each test, draws frames and checks what it did to a
 * material, the picture or a backdrop object. The effects are handed plain pointers to materials
 * and textures, while local shared pointers in the test own them and must outlive the last frame
 * drawn.
 */
#include "engine/render/material.h"
#include "engine/render/render_fixture.h"
#include "hero/camera/camera_background.h"
#include "hero/camera/noise_camera_effect.h"
#include "hero/camera/old_school_camera_effect.h"

namespace engine::testing {
namespace {

using CameraEffectsTest = RenderTest;

TEST_F(CameraEffectsTest, TheNoiseFlipBookTurnsEveryQuarterSecondAndWrapsAround) {
    std::vector<std::shared_ptr<Texture>> noise;
    for (int i = 0; i < 3; ++i)
        noise.push_back(std::make_shared<Texture>(2, 2));
    auto material = std::make_shared<Material>(Shader::find("Unlit/Texture"));
    Object& o = world->create("Noise");
    auto& effect = o.add<zubo::NoiseCameraEffect>();
    effect.mat = material.get();
    for (auto& t : noise)
        effect.noiseSamples.emplace_back(t.get());

    // Records the frame numbers at which the material's texture changes. A quarter second is 15
    // frames, so three textures turn up at 15, 30 and 45; frame 46 would show a turn that came one
    // frame late.
    std::vector<int> turns;
    Texture* shown = nullptr;
    for (int frame = 1; frame <= 46; ++frame) {
        world->frame(1.0 / 60);
        if (material->getTexture("_MainTex") != shown) {
            shown = material->getTexture("_MainTex");
            turns.push_back(frame);
        }
    }
    EXPECT_EQ(turns, (std::vector<int>{15, 30, 45}));
    // The index already points at the next texture, so it has wrapped to 0 while the third is
    // still shown.
    EXPECT_EQ(shown, noise[2].get());
    EXPECT_EQ(effect.index, 0) << "the next one is the first again";
}

TEST_F(CameraEffectsTest, TheOldSchoolPassDrawsThePictureThroughItsMaterial) {
    Camera& camera = makeCamera();
    makeQuad({1, 0, 0, 1}, {0, 0, 0}, {10, 10});
    auto tint = std::make_shared<Material>(Shader::find("Unlit/Texture"));
    // Halves red alone: the red quad's 255 comes out as about 128 if the picture passes through
    // this material.
    tint->setColour({0.5f, 1, 1, 1});
    camera.object().add<zubo::OldSchoolCameraEffect>().mat = tint.get();
    auto picture = drawFrame();
    EXPECT_TRUE(near(at(*picture, width / 2, height / 2), {128, 0, 0, 255}));
}

TEST_F(CameraEffectsTest, TheBackgroundIsStretchedOverTheCamerasViewBeforeItsCull) {
    Camera& camera = makeCamera();
    camera.transform().setPosition({4, -2, -10});
    Object& backdrop = world->create("Backdrop");
    auto& background = camera.object().add<zubo::CameraBackground>();
    background.camera = &camera;
    background.target = &backdrop;
    drawFrame();
    glm::vec3 scale = backdrop.transform().localScale();
    // A scale of 1 stands for 100 pixels, so a view 400 pixels wide would need 4. The off-centre
    // camera shows that the backdrop follows its x and y.
    EXPECT_NEAR(scale.x, float(width) / 100, 1e-3f);
    EXPECT_NEAR(scale.y, float(height) / 100, 1e-3f);
    EXPECT_EQ(scale.z, 1);
    EXPECT_NEAR(backdrop.transform().position().x, 4, 1e-3f);
    EXPECT_NEAR(backdrop.transform().position().y, -2, 1e-3f);
}

} // namespace
} // namespace engine::testing
