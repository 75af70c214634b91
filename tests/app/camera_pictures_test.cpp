// The camera's effects drawn by the real renderer over the real forest: the iris, the letterbox, the shake,
// both parallax cameras, and with post-processing on the blur and a bark's distortion. Each is compared
// with the plain view. With ZUBOTALE_EFFECT_SHOTS set to a folder, every picture is also written there.

#include "app/game_fixture.h"
#include "core/quality/quality_settings_manager.h"
#include "core/scene/scene_manager.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "hero/camera/abstract_camera_behaviour.h"
#include "hero/camera/camera_controller.h"
#include "hero/camera/camera_shake_trigger.h"
#include "hero/controller/zbo_character_controller.h"
#include "hero/states/bark_trigger.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <cstdlib>

namespace app_test {
namespace {

using zubo::CameraController;

/// One drawn frame, row 0 at the top.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;

    glm::ivec3 at(int x, int y) const {
        uint32_t p = pixels[size_t((height - 1 - y) * width + x)];
        return {int(p & 0xff), int((p >> 8) & 0xff), int((p >> 16) & 0xff)};
    }
    bool black(int x, int y) const { return glm::all(glm::lessThan(at(x, y), glm::ivec3(12))); }
    /// The share of the pixels in rows [top, bottom) that differ clearly from `other`'s.
    float differs(const Picture& other, int top = 0, int bottom = -1) const {
        if (bottom < 0) bottom = height;
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < width; ++x) {
                glm::ivec3 d = glm::abs(at(x, y) - other.at(x, y));
                n += std::max({d.x, d.y, d.z}) > 24;
            }
        return float(n) / float(width * (bottom - top));
    }
    /// How sharp it is: the mean colour step between neighbours along the rows.
    float sharpness() const {
        double sum = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 1; x < width; ++x) {
                glm::ivec3 d = glm::abs(at(x, y) - at(x - 1, y));
                sum += d.x + d.y + d.z;
            }
        return float(sum / (double(width - 1) * height));
    }
};

class CameraPictures : public GameFixture {
protected:
    static constexpr int w = 640, h = 360;

    void SetUp() override {
        startGame(std::to_string(w) + "x" + std::to_string(h), true);
        ASSERT_TRUE(reachMainMenu());
        ASSERT_TRUE(playLevel("001_tutorial", 0));
        // Long enough for the camera to settle on him.
        play(4);
    }

    Picture picture(const char* name) {
        std::shared_ptr<engine::Texture> shot = game->world().module<engine::Graphics>().capture();
        if (const char* folder = std::getenv("ZUBOTALE_EFFECT_SHOTS"))
            shot->savePng(std::string(folder) + "/" + name + ".png");
        return {shot->width(), shot->height(), shot->pixels()};
    }
    CameraController& controller() { return *CameraController::instance(); }
    engine::Object& hero() { return zubo::SceneManager::GetPlayer<zubo::ZBOCharacterController>()->object(); }
    /// Where the hero stands on the screen, row 0 at the top.
    glm::ivec2 heroOnScreen() {
        glm::vec2 p =
            controller().camera().worldToScreen(hero().transform().position() + glm::vec3(0, 0.25f, 0));
        return {int(p.x), h - 1 - int(p.y)};
    }
};

TEST_F(CameraPictures, IrisLetterboxShakeAndBothParallaxCamerasEachChangeThePlainView) {
    Picture plain = picture("plain");
    play(1.0f / 60);
    // Things sway and blink: what a frame of that changes is the noise the effects must stand out of.
    float noise = picture("plain_next").differs(plain);
    ASSERT_LT(noise, 0.05f);

    // The iris halfway closed on him: black at the corners, his patch of the view still open.
    CameraController::ShowTransition(true, 1, &hero());
    play(0.6f);
    Picture iris = picture("iris");
    glm::ivec2 him = heroOnScreen();
    EXPECT_TRUE(iris.black(2, 2) && iris.black(w - 3, h - 3));
    EXPECT_FALSE(iris.black(him.x, him.y));
    CameraController::ShowTransition(false, 0.2f, &hero());
    play(0.5f);
    EXPECT_LT(picture("iris_open").differs(plain), noise + 0.05f);

    // The letterbox: black bars along the top and the bottom, the middle as it was.
    CameraController::ShowCinematic(true, 0.3f);
    play(0.6f);
    Picture bars = picture("letterbox");
    EXPECT_TRUE(bars.black(w / 2, 2) && bars.black(w / 2, h - 3) && bars.black(5, 4));
    EXPECT_LT(bars.differs(plain, h / 3, 2 * h / 3), noise + 0.05f);
    CameraController::ShowCinematic(false, 0.3f);
    play(0.6f);

    // The shake moves the whole view, and lets it come back: what it added to the camera is gone.
    engine::Object& shaker = game->world().create("Shaker");
    auto& shake = shaker.add<zubo::CameraShakeTrigger>();
    shake.intensity = 0.3f;
    shake.duration = 1;
    shake.ShakeCamera();
    play(0.2f);
    EXPECT_GT(glm::length(controller().activeBehavior()->offset), 0.01f);
    EXPECT_GT(picture("shake").differs(plain), noise + 0.05f);
    play(1.5f);
    EXPECT_EQ(controller().activeBehavior()->offset, glm::vec2(0));
    plain = picture("after_shake");

    // Each parallax camera draws its own layers: without the far one the sky and hills go, without the
    // near one the dark foreground.
    controller().paralaxCameraFar->setEnabled(false);
    play(1.0f / 60);
    EXPECT_GT(picture("without_far_parallax").differs(plain, 0, h / 3), 0.3f);
    controller().paralaxCameraFar->setEnabled(true);
    controller().paralaxCameraNear->setEnabled(false);
    play(1.0f / 60);
    EXPECT_GT(picture("without_near_parallax").differs(plain, 2 * h / 3, h), 0.01f);
    controller().paralaxCameraNear->setEnabled(true);
    play(1.0f / 60);
    EXPECT_LT(picture("both_parallax").differs(plain), noise + 0.05f);
}

TEST_F(CameraPictures, WithPostProcessingTheBlurSoftensTheViewAndABarkRipplesAroundHim) {
    zubo::QualitySettingsManager::setPostprocess(true);
    play(0.2f);
    Picture plain = picture("post_plain");
    ASSERT_GT(plain.sharpness(), 1);

    CameraController::BlurEffect(true, 0.3f);
    play(0.5f);
    Picture blurred = picture("blur");
    EXPECT_LT(blurred.sharpness(), 0.8f * plain.sharpness());
    CameraController::BlurEffect(false, 0.3f);
    play(0.5f);
    EXPECT_GT(picture("blur_cleared").sharpness(), 0.95f * plain.sharpness());

    // A bark at something just ahead of him: the ripple runs out from him over the view and is gone again.
    // The forest sways, drifts and blinks meanwhile: what it changes over as long without a bark is the
    // drift that the view after the ripple may differ by.
    Picture earlier = picture("post_earlier");
    play(3.15f);
    Picture still = picture("post_still");
    float drift = still.differs(earlier);
    play(1.0f / 60);
    float noise = picture("post_still_next").differs(still);
    engine::Object& gate = game->world().create("Gate");
    gate.transform().setPosition(hero().transform().position() + glm::vec3(2, 0, 0));
    zubo::BarkTrigger::Bark(&gate);
    play(0.15f);
    EXPECT_GT(picture("bark").differs(still), 10 * noise + 0.005f);
    play(3);
    EXPECT_LT(picture("bark_over").differs(still), drift + noise + 0.005f);
}

} // namespace
} // namespace app_test
