/*
 * Pins the achievement ids and their positions as exact text, since the ids are also the keys for
 * lookups and saves.
 */
#include "services/achievements/achievements_constants.h"

#include <gtest/gtest.h>

#include <set>

namespace zubo {
namespace {

TEST(AchievementsConstants, FiftySevenDistinctIdsWithTheirThreeExceptions) {
    // A set drops duplicates, so a size of 57 proves the ids distinct.
    std::set<std::string_view> ids(AchievementsConstants::array.begin(), AchievementsConstants::array.end());
    EXPECT_EQ(ids.size(), 57u);
    for (std::string_view id : ids)
        EXPECT_TRUE(id.starts_with("com.plomvard.zubo2.")) << id;
    EXPECT_EQ(AchievementsConstants::EXPERTCLOUDRIDER, "com.plomvard.zubo2.cloudriderexpert\t");
    EXPECT_EQ(AchievementsConstants::MASTERCLOUDRIDER, "com.plomvard.zubo2.cloudridermaster");
    EXPECT_EQ(AchievementsConstants::RESSURECTED, "com.plomvard.zubo2.resurected");
    EXPECT_EQ(AchievementsConstants::SWING360, "com.plomvard.zubo2.swing360");
    // The first and last positions are 0 and 56. The expert id without its tab is no match and
    // gives -1.
    EXPECT_EQ(AchievementsConstants::GetIndex("com.plomvard.zubo2.forestfinished"), 0);
    EXPECT_EQ(AchievementsConstants::GetIndex("com.plomvard.zubo2.marscleared"), 56);
    EXPECT_EQ(AchievementsConstants::GetIndex("com.plomvard.zubo2.cloudriderexpert"), -1);
}

} // namespace
} // namespace zubo
