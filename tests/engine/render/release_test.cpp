// What an unloaded scene alone used is freed, and what still shows is drawn again from fresh atlases.

#include "engine/render/material.h"
#include "engine/render/render_fixture.h"

#include <memory>

namespace engine::testing {
namespace {

class ReleaseTest : public RenderTest {};

TEST_F(ReleaseTest, AnUnloadedScenesOwnPicturesGoAndSharedOnesStayAndStillDraw) {
    makeCamera();
    world->loadSceneFromText("kept", R"({"objects": [
        {"name": "Bone", "position": [0, 0, 0], "components": {"SpriteRenderer": {"picture": "forest/bone"}}},
        {"name": "Tinted", "position": [5, 5, 0], "components": {"SpriteRenderer": {"picture": "forest/bone",
            "material": "Zubo/HeroMaterial"}}}
    ]})");
    Scene& leaving = world->loadSceneFromText("leaving", R"({"objects": [
        {"name": "Bone", "position": [1, 0, 0], "components": {"SpriteRenderer": {"picture": "forest/bone"}}},
        {"name": "Bulb", "position": [-1, 0, 0], "components": {"SpriteRenderer": {"picture": "forest/bulb"}}}
    ]})");
    world->runFrames(1);
    std::weak_ptr<Anchor> bone = world->resources().load<Picture>("forest/bone")->anchor();
    std::weak_ptr<Anchor> bulb = world->resources().load<Picture>("forest/bulb")->anchor();
    // Held by a shared pointer from content, which does not own it: it must count as in use all the same.
    std::weak_ptr<Anchor> material = world->resources().load<Material>("Zubo/HeroMaterial")->anchor();
    auto before = drawFrame();
    glm::ivec4 boneColour = at(*before, width / 2, height / 2);
    ASSERT_FALSE(near(boneColour, {0, 0, 0, 255})) << "the bone shows in the middle";

    world->unloadSceneAsync(leaving);
    world->runFrames(2);
    EXPECT_TRUE(bulb.expired()) << "only the unloaded scene showed the bulb";
    EXPECT_FALSE(bone.expired()) << "the kept scene still shows the bone";
    EXPECT_FALSE(material.expired()) << "the kept scene still draws with the material";
    EXPECT_TRUE(near(at(*drawFrame(), width / 2, height / 2), boneColour))
        << "drawn again after the atlases emptied";
}

} // namespace
} // namespace engine::testing
