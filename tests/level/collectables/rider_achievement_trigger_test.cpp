/*
 * Checks that distance ridden on a platform adds up in the save statistics and unlocks an
 * achievement at 20 units. build() sets up the platform and hero, CharacterEnter makes the hero a
 * rider, and each ride() is one move and one frame.
 */
#include "core/save/save_manager.h"
#include "hero/hero_fixture.h"
#include "level/collectables/rider_achievement_trigger.h"
#include "level/platforms/core_platform.h"

namespace hero_test {
namespace {

using zubo::CorePlatform;
using zubo::RiderAchievementTrigger;
using zubo::SaveManager;

class RiderAchievementTest : public HeroFixture {
protected:
    /// A bare platform (no body) carrying the trigger, and a hero it can list as its rider.
    void build() {
        Object& o = world.create("Ride");
        platform = &o.add<CorePlatform>();
        o.add<RiderAchievementTrigger>();
        hero = &spawnHero({0, 50});
        // The statistics are reached through a static call, so the distance is zeroed for each
        // test.
        SaveManager::data().stats.riderDistance = 0;
    }
    /// Moves the platform by `dx` and runs one frame.
    void ride(float dx) {
        platform->transform().setPosition(platform->transform().position() + glm::vec3(dx, 0, 0));
        frame();
    }

    CorePlatform* platform = nullptr;
    ZBOCharacterController* hero = nullptr;
};

TEST_F(RiderAchievementTest, TwentyUnitsRiddenUnlockTheRiderOnTheFrameTheyAreReached) {
    build();
    platform->CharacterEnter(hero);
    // 39 moves of 0.5 give 19.5, one move short of the 20 that unlocks it.
    for (int i = 0; i < 39; ++i)
        ride(0.5f);
    EXPECT_NEAR(SaveManager::data().stats.riderDistance, 19.5f, 1e-3f);
    EXPECT_TRUE(SaveManager::GetAchievements().empty());
    ride(0.5f);
    EXPECT_NEAR(SaveManager::data().stats.riderDistance, 20, 1e-3f);
    EXPECT_EQ(SaveManager::GetAchievements(), std::vector<std::string>{"com.plomvard.zubo2.humanrider"});
    ride(0.5f);
    EXPECT_EQ(SaveManager::GetAchievements().size(), 1u) << "reported again, and held once";
}

TEST_F(RiderAchievementTest, MovingWithoutARiderAddsNothingAndTheFirstRiddenFrameOnlyItsOwnStep) {
    build();
    ride(3);
    ride(3);
    EXPECT_EQ(SaveManager::data().stats.riderDistance, 0);
    platform->CharacterEnter(hero);
    // The two moves of 3 made without a rider must not be caught up here: the total is 0.25, not
    // 6.25.
    ride(0.25f);
    EXPECT_NEAR(SaveManager::data().stats.riderDistance, 0.25f, 1e-4f);
}

} // namespace
} // namespace hero_test
