/*
 * Drives a pickup from a trigger collision through to the save data. place() loads a scene with
 * the pickup at the origin and a kinematic body at x = -5, and walkIn() moves that body onto it so
 * that the trigger calls Collect. One listener on the static event and one on the pickup's own
 * event log their turn and whether the save already held the record. The last test uses bare
 * worlds to check that static listeners do not outlive their world.
 */
#include "core/catalogue/bone_asset.h"
#include "core/catalogue/game_asset.h"
#include "core/catalogue/skin_asset.h"
#include "core/core_fixture.h"
#include "core/save/save_manager.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "level/collectables/collectible.h"
#include "menus/toast/toast_manager.h"

using namespace zubo;

namespace {

/// The small catalogue, physics, and a pickup whose volume collects it when the body "Zubo" enters.
class CollectibleTest : public test::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        start(true);
        engine::installPhysics(*world);
        listener = Collectible::OnCollect().add([this](Collectible* c) {
            order.push_back("static");
            heldWhenRaised.push_back(GameAsset::Instance()->SaveHasCollectible(c->CollectibleAsset()));
        });
    }
    void TearDown() override {
        // The listener captures this fixture, so it has to go before the fixture does.
        Collectible::OnCollect().remove(listener);
        SaveManager::setDebugMode(false);
        CoreFixture::TearDown();
    }

    /// A pickup of the record at `path`, with the skin trigger bound after the collection when asked.
    Collectible& place(const std::string& path, bool dressHero = false) {
        std::string skin =
            dressHero ? R"({"target": "/Pickup", "call": "SkinTrigger.TriggerSkinCollectible"})" : "";
        // A test may place several pickups in turn. The old scene is unloaded and stepped away
        // first, so the lookup by name below finds the new pickup.
        if (engine::Object* old = world->findObject("Pickup")) {
            world->unloadSceneAsync(old->scene());
            step();
        }
        world->loadSceneFromText("level", R"({"objects": [
            {"name": "Pickup", "components": {
                "BoxCollider": {"size": [1, 1], "isTrigger": true},
                "AudioSource": {},
                "SkinTrigger": {},
                "CollisionTrigger": {"m_onTriggerEnter": [{"target": "/Pickup", "call": "Collectible.Collect"}]},
                "Collectible": {"collectibleAssetPath": ")" +
                                              path + R"(", "audioSource": "/Pickup",
                    "m_onCollect": [)" + skin +
                                              R"(]}}},
            {"name": "Zubo", "position": [-5, 0], "components": {
                "Body": {"kind": "Kinematic"}, "BoxCollider": {"size": [0.5, 0.5]}}}]})");
        Collectible* c = world->findObject("Pickup")->component<Collectible>();
        // Hooked to this one pickup, unlike the static listener from SetUp, which hears each
        // pickup of the test.
        c->onCollect().add([this, c] {
            order.push_back("scene");
            heldWhenRaised.push_back(GameAsset::Instance()->SaveHasCollectible(c->CollectibleAsset()));
        });
        step();
        return *c;
    }
    // The host clock and the world move on by the same fixed step.
    void step() {
        host->advance(engine::Time::fixedStep);
        world->frame(engine::Time::fixedStep);
    }
    // One step is enough for the trigger to fire: the tests read the results straight after this
    // call.
    void walkIn() {
        world->findObject("Zubo")->component<engine::Body>()->moveTo({0, 0});
        step();
    }

    // Filled in pairs by both listeners: entry i of each vector comes from the same callback.
    std::vector<std::string> order;
    std::vector<bool> heldWhenRaised;
    engine::ListenerId listener{};
};

TEST_F(CollectibleTest, ACollectedBoneIsSavedBeforeTheSceneAndThenTheListenersHearOfIt) {
    Collectible& bone = place("Bones/Forest1");
    walkIn();
    EXPECT_EQ(order, (std::vector<std::string>{"scene", "static"}));
    EXPECT_EQ(heldWhenRaised, (std::vector<bool>{true, true}));
    EXPECT_EQ(bone.CollectibleAsset(),
              static_cast<GUIDAsset*>(GameAsset::Instance()->GetBone("bone-forest-1")));
    EXPECT_TRUE(bone.object().activeSelf()) << "collecting leaves hiding to the scene";
    // Serialization fails in this setup, so the warning is the evidence that a save was attempted.
    EXPECT_GE(warned("SaveManager, Save, Serialization Failed!"), 1) << "the bone is saved at once";

    // No guard: a second collection answers again.
    bone.Collect();
    // Two entries from walking in and two from the direct call.
    EXPECT_EQ(order.size(), 4u);
}

TEST_F(CollectibleTest, APickupTheSlotHoldsLeavesTheLevelUnlessInDebugMode) {
    // The bone has to be in the slot before the pickup is placed, since the state is read as soon
    // as place() returns.
    SaveManager::SaveBone("bone-forest-1");
    EXPECT_FALSE(place("Bones/Forest1").object().activeSelf());
    SaveManager::setDebugMode(true);
    EXPECT_TRUE(place("Bones/Forest1").object().activeSelf());
    SaveManager::setDebugMode(false);
    // With debug mode off again, a different bone stays because the slot holds only the first.
    EXPECT_TRUE(place("Bones/Forest2").object().activeSelf());
}

TEST_F(CollectibleTest, ASkinPickupDressesTheHeroAndABulbPickupChangesNoSkin) {
    std::vector<std::string> worn;
    auto dressed = SaveManager::OnSelectedSkinChanged().add([&](std::string guid) { worn.push_back(guid); });
    place("Skins/TarvoSkin", true);
    walkIn();
    EXPECT_TRUE(SaveManager::HasSkin("skin-tarvo"));
    ToastManager* toast = ToastManager::Instance->get();
    ASSERT_TRUE(toast);
    ASSERT_EQ(toast->notifications.size(), 1u);
    EXPECT_EQ(toast->notifications.front().text, "New skin!");
    EXPECT_EQ(SaveManager::selectedSkin(), "skin-tarvo");
    EXPECT_EQ(worn, std::vector<std::string>{"skin-tarvo"});

    // The bulb pickup makes the same skin trigger call, so an unchanged skin shows that the
    // trigger ignores records that are not skins.
    place("Bulbs/Forest1", true);
    walkIn();
    EXPECT_TRUE(SaveManager::HasBulb("bulb-forest-1"));
    EXPECT_EQ(SaveManager::selectedSkin(), "skin-tarvo");
    EXPECT_EQ(worn.size(), 1u);
    // The listener writes to a local vector, so it is removed before that vector goes out of
    // scope.
    SaveManager::OnSelectedSkinChanged().remove(dressed);
}

TEST_F(CollectibleTest, APickupWithoutARecordStaysAndStillAnswersButStoresNothing) {
    Collectible& lost = place("");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().find("neither a record nor a path"), std::string::npos);
    errors.clear();
    EXPECT_TRUE(lost.object().activeSelf());
    // Taken as a baseline, so that an equal count after the walk proves that no save was tried.
    int savedBefore = warned("Serialization Failed!");
    walkIn();
    errors.clear(); // the record is looked for again on each use
    EXPECT_EQ(order, (std::vector<std::string>{"scene", "static"}));
    EXPECT_EQ(heldWhenRaised, (std::vector<bool>{false, false}));
    EXPECT_EQ(warned("Serialization Failed!"), savedBefore);
}

} // namespace

namespace {

TEST(CollectibleEventTest, ANewWorldStartsWithNoCollectListeners) {
    int heard = 0;
    {
        // The inner scope destroys this world before the second is built, while its listener is
        // deliberately left registered.
        engine::World first;
        Collectible::OnCollect().add([&](Collectible*) { ++heard; });
    }
    engine::World second;
    Collectible::OnCollect().raise(nullptr);
    EXPECT_EQ(heard, 0) << "a listener of the last game still hears this one's pickups";
}

} // namespace
