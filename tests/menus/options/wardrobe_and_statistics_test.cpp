/*
 * Covers the wardrobe and the statistics page through the opened options menu, and the mapping
 * from scene names to title terms. The wardrobe tests change the owned skins in SaveManager and
 * follow clicks on cells to the stored selection, the frames and the locks. The statistics tests
 * read the built rows back as a list of names, so that order, omissions and duplicates can be
 * compared. A language change rebuilds that list some frames later, which is why frames run before
 * it is read again.
 */
#include "options_fixture.h"

#include "core/catalogue/game_asset.h"
#include "core/catalogue/level_asset.h"
#include "core/catalogue/skin_asset.h"
#include "menus/options/skin_manager.h"
#include "menus/options/statistics_panel.h"
#include "menus/options/stats_ui_items.h"
#include "services/achievements/achievements_constants.h"

#include <algorithm>

namespace zubo::testing {
namespace {

class Wardrobe : public OptionsTest {
protected:
    SkinManager& openWardrobe() { return on<SkinManager>(openOptions("SKINS"), "Pages/Content/Wardrobe"); }
    // The frame marks the skin being worn and the lock one that is not owned; both are images in
    // the cell that are switched on or off.
    static bool framed(SkinItem& item) { return item.selection->enabled(); }
    static bool locked(SkinItem& item) { return item.lockImage->enabled(); }
};

TEST_F(Wardrobe, TheDefaultSkinIsWornUntilAnOwnedSkinIsChosenAndLockedSkinsCannotBe) {
    SkinManager& wardrobe = openWardrobe();
    GameAsset& game = *GameAsset::Instance();
    // The default skin, then every level's skins; the challenge reward is not owned, so it has no cell.
    size_t levelSkins = 0;
    // Counted from the catalogue, so the expected number of cells follows the content when levels
    // gain or lose skins.
    for (auto& level : game.levels)
        levelSkins += level->skins.size();
    ASSERT_EQ(wardrobe.skinItems.size(), 1 + levelSkins);
    // Cell 0 holds the default skin and the levels' skins start at cell 1, so the next two are
    // locked ones until they are saved.
    SkinItem& zubo = *wardrobe.skinItems[0];
    SkinItem& leaf = *wardrobe.skinItems[1];
    SkinItem& acorn = *wardrobe.skinItems[2];
    EXPECT_EQ(zubo.skin.get(), game.defaultSkin.get());
    EXPECT_TRUE(framed(zubo));
    EXPECT_TRUE(locked(leaf));

    // A click on a locked cell must store no selection, and so the default skin keeps its frame.
    leaf.Click();
    EXPECT_TRUE(SaveManager::selectedSkin().empty());
    EXPECT_TRUE(framed(zubo));

    SaveManager::SaveSkin(leaf.skin.get());
    // Saving a skin does not redraw the open page by itself in this test. The references taken
    // above are read again afterwards, so UpdateSkins has to refresh the existing cells and not
    // replace them.
    wardrobe.UpdateSkins();
    EXPECT_FALSE(locked(leaf));
    // This time the click goes through the button's event, and the frame has to move from one cell
    // to the other without another UpdateSkins.
    leaf.button->onClick.raise();
    EXPECT_EQ(SaveManager::selectedSkin(), leaf.skin->guid);
    EXPECT_TRUE(framed(leaf));
    EXPECT_FALSE(framed(zubo));
    EXPECT_TRUE(locked(acorn));
}

TEST_F(Wardrobe, CellsFormAGridForTheGamepadBelowTheTab) {
    // It has to be owned before the page opens to get a cell there.
    SaveManager::SaveSkin("skin-tarvo"); // one more cell: six, two full rows of three
    SkinManager& wardrobe = openWardrobe();
    ASSERT_EQ(wardrobe.skinItems.size(), 6u);
    auto cell = [&](size_t i) { return &wardrobe.skinItems.at(i)->button->object(); };
    // With three cells to a row, cell i lies in row i / 3 and column i % 3. Cell 4 is row 1,
    // column 1, directly below cell 1.
    auto nav = [&](size_t i) -> engine::Navigation& { return wardrobe.skinItems.at(i)->button->navigation; };
    engine::Object* tab = &wardrobe.tabButton->object();
    EXPECT_EQ(wardrobe.tabButton->navigation.down.get(), cell(0));
    EXPECT_EQ(nav(0).up.get(), tab);
    EXPECT_EQ(nav(0).right.get(), cell(1));
    EXPECT_EQ(nav(1).left.get(), cell(0));
    EXPECT_EQ(nav(2).right.get(), nullptr); // the outer right neighbour, none here
    EXPECT_EQ(nav(3).up.get(), cell(0));
    EXPECT_EQ(nav(1).down.get(), cell(4));
    // Cell 4 is in the last row, so nothing lies below it.
    EXPECT_EQ(nav(4).down.get(), nullptr);
    // The reward comes last, after the default skin and the four skins of the levels.
    EXPECT_EQ(wardrobe.skinItems[5]->skin->guid, "skin-tarvo");
}

class Statistics : public OptionsTest {
protected:
    StatisticsPanel& openStatistics() {
        return on<StatisticsPanel>(openOptions("STATS"), "Pages/Content/Statistics");
    }
    /// The names of the rows as built, in order.
    static std::vector<std::string> names(StatisticsPanel& panel) {
        std::vector<std::string> out;
        for (auto& row : panel.statObjects) {
            // Rows already marked for destruction can still be in the list after a rebuild;
            // counting them would mix the old list with the new one.
            if (!row || row->destroying()) continue;
            // A row yields its label or its achievement's id. Rows with neither component are left
            // out, so the result can be shorter than statObjects.
            if (auto* nv = row->component<StatsUIItemNameValue>()) out.push_back(nv->nameLabel());
            if (auto* a = row->component<StatsUIItemAchievement>()) out.push_back(a->achievementGUID);
        }
        return out;
    }
    // Tells a hidden row (0) from one shown once (1) and from one doubled by a rebuild (2).
    static int count(const std::vector<std::string>& v, std::string_view what) {
        return int(std::count(v.begin(), v.end(), what));
    }
};

TEST_F(Statistics, ListsAchievementsThenTheTotalsAndEachPlayableWorld) {
    const std::string secret(AchievementsConstants::EASTEREGGFOREST);
    const std::string finished(AchievementsConstants::FORESTFINISHED);
    // Saved before the page opens, so this row is built as earned and gets full alpha, while the
    // other achievements listed stay at 0.2.
    SaveManager::SaveAchievement(finished);
    StatisticsPanel& panel = openStatistics();
    auto rows = names(panel);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front(), "Achievements");
    EXPECT_EQ(count(rows, secret), 0); // hidden while locked
    EXPECT_EQ(count(rows, finished), 1);
    for (auto& row : panel.statObjects) {
        auto* a = row->component<StatsUIItemAchievement>();
        if (!a) continue;
        EXPECT_FLOAT_EQ(a->alpha(), a->achievementGUID == finished ? 1.0f : 0.2f) << a->achievementGUID;
    }
    auto at = std::find(rows.begin(), rows.end(), "Collected");
    ASSERT_NE(at, rows.end());
    // Everything from "Collected" to the end is compared as a whole, so one extra, missing or
    // misplaced row fails the test.
    std::vector<std::string> tail(at, rows.end());
    // The preview worlds are announced in the menu but get no rows.
    EXPECT_EQ(tail, (std::vector<std::string>{"Collected", "All bones", "All bulbs", "All skins", "Forest",
                                              "\tBones", "\tBulbs", "\tSkins", "Ocean", "\tBones", "\tBulbs",
                                              "\tSkins"}));

    // A secret found since shows at its place once the list is built again.
    SaveManager::SaveAchievement(secret);
    // The rows are in English already; with true as second argument the call still leads to a
    // rebuild, which the new count shows.
    engine::localisation()->setLanguage("English", true);
    frames(3);
    EXPECT_EQ(count(names(panel), secret), 1);
}

TEST_F(Statistics, TwoLanguageChangesInARowLeaveOneListInTheNewLanguage) {
    StatisticsPanel& panel = openStatistics();
    // Taken before any change; two rebuilds that both added their rows would give a larger number.
    size_t built = names(panel).size();
    engine::localisation()->setLanguage("Czech");
    frame();
    // These two changes come with no frame between them, and just one frame after the first, so
    // rebuilds can overlap. Only the last language may remain.
    engine::localisation()->setLanguage("English");
    engine::localisation()->setLanguage("Czech");
    frames(4);
    auto rows = names(panel);
    EXPECT_EQ(rows.size(), built);
    EXPECT_EQ(rows.front(), "Úspěchy");
}

TEST_F(Statistics, ARebuildWaitingWhenThePageClosesIsDropped) {
    openStatistics();
    engine::localisation()->setLanguage("Czech");
    // Closed before a single frame has run, so the rebuild is still waiting. The frames that
    // follow give it the chance to run against the closed page if it was not dropped.
    switcher().closeAll();
    frames(4);
    EXPECT_EQ(CanvasSwitcher::getActiveScreen("SETTINGS"), nullptr);
}

// Needs no fixture, as the function is static and works from the scene's name alone. A name it
// does not know gives an empty term and no error.
TEST(StatisticsTitles, EachWorldHasItsTermAndAnyOtherSceneNone) {
    EXPECT_EQ(StatisticsPanel::levelTitleTerm("001_tutorial"), "UI/STATS/LEVEL_FOREST");
    EXPECT_EQ(StatisticsPanel::levelTitleTerm("007_Mars"), "UI/STATS/LEVEL_MARS");
    EXPECT_EQ(StatisticsPanel::levelTitleTerm("008_moon"), "");
}

} // namespace
} // namespace zubo::testing
