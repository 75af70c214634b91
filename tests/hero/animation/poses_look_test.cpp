// Zubo's animations as the renderer draws them, the camera close on him: every state of his animator must
// put him in a pose of its own, and a skin must change how he looks. With ZUBOTALE_POSE_SHOTS set to a
// folder, each picture is also written there.

#include "hero/states/zubo_fixture.h"

#include "core/catalogue/skin_asset.h"
#include "core/save/save_manager.h"
#include "engine/particles/particles.h"

#include <algorithm>
#include <cstdlib>

namespace hero_test {
namespace {

/// The middle of a frame, where he stands, as RGB.
struct Patch {
    std::vector<glm::ivec3> pixels;

    /// The share of pixels that differ clearly.
    float differs(const Patch& other) const {
        int n = 0;
        for (size_t i = 0; i < pixels.size(); ++i) {
            glm::ivec3 d = glm::abs(pixels[i] - other.pixels[i]);
            n += std::max({d.x, d.y, d.z}) > 40;
        }
        return float(n) / float(pixels.size());
    }
};

class PosesLookTest : public ZuboFixture {
protected:
    void SetUp() override {
        spawnZubo();
        run(1);
        // Close enough that he fills the middle of the small window: the camera's follow glides to its
        // default size.
        camera->_defaultZoom = 0.6f;
        run(1.5f);
    }

    Patch look(const std::string& name) {
        std::shared_ptr<Texture> shot = world.module<Graphics>().capture();
        if (const char* folder = std::getenv("ZUBOTALE_POSE_SHOTS"))
            shot->savePng(std::string(folder) + "/" + name + ".png");
        Patch p;
        int w = shot->width(), h = shot->height();
        for (int y = h / 4; y < 3 * h / 4; ++y)
            for (int x = w / 4; x < 3 * w / 4; ++x) {
                uint32_t c = shot->pixels()[size_t(y * w + x)];
                p.pixels.emplace_back(int(c & 0xff), int((c >> 8) & 0xff), int((c >> 16) & 0xff));
            }
        return p;
    }

    /// The state held a little way into its clip, with nothing driving his parameters meanwhile.
    Patch pose(const std::string& state, float normalizedTime) {
        animator().play(state, normalizedTime);
        animator().speed = 0;
        frames(2);
        Patch p = look(state);
        animator().speed = 1;
        return p;
    }
};

TEST_F(PosesLookTest, EveryStateOfHisAnimatorPutsHimInAPoseOfItsOwn) {
    // Each state is held as it is played: no parameter is driven and none of the world's copy of the
    // state machine's ways out is taken.
    driver().setEnabled(false);
    animator().controller->transitions.clear();
    Patch standing = pose("idle", 0.25f);
    struct Case {
        const char* state;
        float at;
    } cases[] = {{"walk", 0.25f},    {"push", 0.4f},     {"jump", 0.4f},    {"fall", 0.5f},
                 {"edge", 0.4f},     {"sit down", 0.9f}, {"sitting", 0.5f}, {"bark", 0.4f},
                 {"howl", 0.5f},     {"sniff", 0.5f},    {"piss", 0.5f},    {"backflip", 0.4f},
                 {"lie down", 0.9f}, {"sleep", 0.5f},    {"wake up", 0.3f}, {"dying", 0.4f},
                 {"drowning", 0.4f}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.state);
        Patch p = pose(k.state, k.at);
        EXPECT_TRUE(animator().inState(k.state));
        EXPECT_GT(p.differs(standing), 0.01f);
    }
}

TEST_F(PosesLookTest, DustPuffsAtHisHeelsAsHeTrotsAndWhereHeLandsFromHigh) {
    key(SDL_SCANCODE_D, true);
    run(0.6f);
    look("trot");
    EXPECT_GT(driver().walkPuffParticles->particleCount(), 0u);
    key(SDL_SCANCODE_D, false);
    run(1);
    hero().Teleport(hero().position() + glm::vec2(0, 3));
    size_t landed = 0;
    for (int i = 0; i < 4 * 60 && landed == 0; ++i) {
        frame();
        landed = driver().groundPuffParticles->particleCount();
    }
    frames(4);
    look("landing");
    EXPECT_GT(landed, 0u);
}

TEST_F(PosesLookTest, TheSecondSkinChangesHowHeLooks) {
    Patch zubo = look("skin_zubo");
    zubo::SaveManager::SelectSkin(world.resources().load<zubo::SkinAsset>("Skins/TarvoSkin"));
    run(0.5f);
    EXPECT_GT(look("skin_tarvo").differs(zubo), 0.01f);
}

} // namespace
} // namespace hero_test
