/*
 * Checks how the hero is drawn: that choosing a skin swaps his skeleton and texture, and that his
 * blob shadow follows the ground below him. The skin tests select through SaveManager, run one
 * frame and then read the skeleton that the animation driver now points at. The shadow tests
 * switch off his simulation, set him at a chosen place and read the sprite held by ZBOShadowCaster
 * after a few frames.
 */
#include "hero/states/zubo_fixture.h"

#include "core/catalogue/game_asset.h"
#include "core/catalogue/skin_asset.h"
#include "core/save/save_manager.h"
#include "engine/render/renderer.h"
#include "hero/rendering/cutout_skeleton.h"
#include "hero/rendering/zbo_renderer.h"
#include "hero/rendering/zbo_shadow_caster.h"

namespace hero_test {
namespace {

using zubo::SaveManager;

class SkinTest : public ZuboFixture {
protected:
    // The skeleton is looked up through the driver on each call, so the answer is for the skin
    // worn now. Every skeleton it is used on needs a sprite at this path, as nothing here checks
    // for a missing one.
    std::string headPicture() {
        Object& skin = driver().skeletonAnimator->object();
        return skin.find("body/head/art")->component<SpriteRenderer>()->picture->source;
    }
};

TEST_F(SkinTest, TheWardrobeChoiceSwapsTheSkeletonAndTheMaterialTexture) {
    ZBOCharacterController& c = spawnZubo();
    run(0.2f);
    zubo::ZBORenderer& look = *c.zboRenderer;
    // Kept only as an address to compare with. The old skeleton is expected to be gone after the
    // swap, so nothing may be read through this pointer then.
    Object* first = &driver().skeletonAnimator->object();
    EXPECT_NE(headPicture().find("art/zubo/head"), std::string::npos);
    Texture* zuboTexture = look.sharedMaterial()->getTexture("_MainTex");
    ASSERT_TRUE(zuboTexture);

    zubo::SkinAsset* tarvo = world.resources().load<zubo::SkinAsset>("Skins/TarvoSkin");
    SaveManager::SelectSkin(tarvo);
    frame();
    EXPECT_NE(&driver().skeletonAnimator->object(), first);
    // The driver holds its own reference to the Animator. Left on the old skeleton, it would no
    // longer steer the one on screen.
    EXPECT_EQ(driver().animator.get(), driver().skeletonAnimator->object().component<Animator>());
    EXPECT_NE(headPicture().find("skins/tarvo"), std::string::npos);
    EXPECT_NE(look.sharedMaterial()->getTexture("_MainTex"), zuboTexture);
    // Skeleton and renderer must share one material object, otherwise a texture set on the
    // renderer's material would not show on the new skeleton.
    EXPECT_EQ(driver().skeletonAnimator->material, look._sharedMaterial);
    EXPECT_EQ(c.object().find("Renderer")->children().size(), 4u) << "the old skeleton is gone";

    // Back to the default, which the slot stores as no guid.
    SaveManager::SelectSkin(nullptr);
    frame();
    EXPECT_NE(headPicture().find("art/zubo/head"), std::string::npos);
    EXPECT_EQ(look.sharedMaterial()->getTexture("_MainTex"), zuboTexture);

    // Going, the hero gives the shared material back its own texture.
    std::shared_ptr<Material> material = look._sharedMaterial;
    destroyImmediate(&c.object());
    EXPECT_EQ(material->getTexture("_MainTex"), look.defaultTexture.get());
}

TEST_F(SkinTest, EverySkinTheGameHandsOutCanBeWorn) {
    ZBOCharacterController& c = spawnZubo();
    run(0.2f);
    zubo::GameAsset* game = zubo::GameAsset::Instance();
    ASSERT_TRUE(game);
    std::vector<zubo::SkinAsset*> skins;
    for (auto& level : game->levels)
        for (auto& skin : level->skins)
            skins.push_back(skin.get());
    for (auto& skin : game->uniqueSkins)
        skins.push_back(skin.get());
    // Guards the loop below, which would pass without testing anything if the lists were empty.
    ASSERT_GT(skins.size(), 4u);
    for (zubo::SkinAsset* skin : skins) {
        SCOPED_TRACE(skin->guid);
        // Read anew for each skin, so every pass compares with the skin worn just before and not
        // with the default one.
        Object* before = &driver().skeletonAnimator->object();
        SaveManager::SelectSkin(skin);
        frame();
        EXPECT_NE(&driver().skeletonAnimator->object(), before) << "a skin that dresses him in nothing";
        EXPECT_EQ(c.object().find("Renderer")->children().size(), 4u);
    }
}

class ShadowTest : public ZuboFixture {};

TEST_F(ShadowTest, TheShadowShrinksAndFadesWithHeightAndKeepsItsPlaceOnSteepGround) {
    struct Case {
        float height;
        bool shown;
        float scale;
    };
    // The expected scale is 1 minus the height: 0.75 above the floor gives 0.25. At 1.5 that would
    // be negative, and the shadow has to be hidden instead.
    for (Case k :
         {Case{0.0f, true, 1.0f}, Case{0.5f, true, 0.5f}, Case{0.75f, true, 0.25f}, Case{1.5f, false, 0}}) {
        // Each case gets its own world, so no hero or floor of the case before can be under test
        // by mistake.
        World w{contentOptions()};
        freshWorld(w);
        installAnimation(w);
        installAudio(w, AudioOutput::Silent); // Zubo's template names his sounds
        Object& floor = w.create("Floor");
        floor.setLayer(groundLayer);
        // The box is 1 high, so a centre at -0.5 puts its top at 0, the height at which the shadow
        // is expected below.
        floor.transform().setPosition({0, -0.5f, 0});
        floor.add<BoxCollider>().setSize({40, 1});
        Object& zubo = *w.instantiate("MainCharacter");
        auto& caster = *zubo.component<zubo::ZBOShadowCaster>();
        // Without this he would fall from the height the case sets.
        zubo.component<ZBOCharacterController>()->simulate = false;
        zubo.transform().setPosition({0, k.height, 0});
        w.frame(1.0 / 60);
        w.frame(1.0 / 60);
        SpriteRenderer& blob = *caster.shadow;
        EXPECT_EQ(blob.enabled(), k.shown) << k.height;
        if (!k.shown) continue;
        // Size and alpha are expected to follow the same factor, which is why both are held
        // against k.scale.
        EXPECT_NEAR(blob.transform().localScale().x, k.scale, 0.03f) << k.height;
        EXPECT_NEAR(blob.colour.a, k.scale, 0.03f) << k.height;
        EXPECT_NEAR(blob.transform().position().y, 0, 1e-3f) << k.height;
    }
}

TEST_F(ShadowTest, OnGroundSteeperThanSeventyTwoDegreesTheShadowStaysWhereItWas) {
    box({0, -0.5f}, {2, 1});
    // Under x = 3.6 its face slopes at 80 degrees, 0.6 up.
    box({4, 0}, {4, 1}, groundLayer, 80);
    ZBOCharacterController& c = spawnZubo();
    c.simulate = false;
    // Over a face that steep his box would be inside the slope: only the shadow is under test.
    c.collider2D->setEnabled(false);
    // These frames place the shadow on the flat ground first, giving it the values that must then
    // be kept.
    frames(3);
    auto& blob = *c.object().component<zubo::ZBOShadowCaster>()->shadow;
    // It hangs under him: kept as it was, it goes along at the same offset, size and shade.
    glm::vec3 placed = blob.transform().localPosition();
    float shade = blob.colour.a;
    // The steep face is 0.6 up here and he stands at 1, so it is 0.4 below him. Flat ground at
    // that distance would give a shade of 0.6, so an unchanged shade shows that the slope was
    // passed over.
    c.object().transform().setPosition({3.6f, 1, 0});
    frames(3);
    EXPECT_TRUE(blob.enabled());
    // Compared exactly, since the values must be left alone and not worked out again to nearly the
    // same result.
    EXPECT_EQ(blob.transform().localPosition(), placed);
    EXPECT_EQ(blob.colour.a, shade);
}

} // namespace
} // namespace hero_test
