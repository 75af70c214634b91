/*
 * Checks the row of level icons that follows the drum scroller and the bowl that shows how many
 * bones were found. The first fixture builds the pages and an inactive row; a test prepares the
 * saves it needs, enables the row with showRow(), then moves the scroller and reads the row's
 * position, the icons' opacity or their crowns. The row sets itself up when it is enabled, so
 * whatever it should show at once has to be in place before that. The bowl counter is tested alone
 * in a world of its own.
 */
#include "menus/menus_fixture.h"

#include "core/catalogue/game_asset.h"
#include "core/catalogue/level_asset.h"
#include "core/save/save_manager.h"
#include "engine/host/host.h"
#include "engine/ui/widgets.h"
#include "game_content.h"
#include "menus/level_menu/drum_indicator.h"
#include "menus/level_menu/level_button.h"
#include "menus/level_menu/menu_bone_counter.h"

namespace zubo::testing {
namespace {

/// Eight pages, the challenge and the game's seven levels, and a row of eight level icons 60 wide with a
/// spacing of 8, centred over the view; the row is enabled by `showRow`.
class DrumIndicatorTest : public ScrollerTest {
protected:
    DrumIndicatorTest() : ScrollerTest({gameContent(), std::make_shared<engine::FakeHost>()}) {
        addPages(8);
        engine::Object& rowObject = world.create("Row", *canvasObject);
        // Keeps the indicator from being enabled before it has its icons, its scroller and a
        // test's saved levels.
        rowObject.setActive(false);
        rowObject.add<engine::RectTransform>().setSizeDelta({100, 60});
        auto& row = rowObject.add<engine::HorizontalLayoutGroup>();
        row.spacing = 8;
        for (int i = 0; i < 8; ++i) {
            auto& icon = rect("Icon" + std::to_string(i), {60, 60}, &rowObject);
            auto& button = icon.object().add<LevelButton>();
            button.levelImg.reset(&icon.object().add<engine::Image>());
            button.crownImg.reset(&world.create("Crown", icon.object()).add<engine::Image>());
            // Crowns start switched off, so one seen later was switched on by the row or by the
            // test itself.
            button.crownImg->setEnabled(false);
            button.button.reset(&icon.object().add<engine::Button>());
            buttons.push_back(&button);
        }
        indicator = &rowObject.add<DrumIndicatorSVG>();
        indicator->indicator.reset(&row);
        indicator->scroller.reset(scroller);
        // Gives the scroller a frame with its pages before a test moves it.
        world.runFrames(1);
    }
    void showRow() { indicator->object().setActive(true); }
    // One character for each icon: 1 for full opacity, a dot for half and a question mark for
    // anything between or beyond. Comparing floats exactly works here because 1 and 0.5 have exact
    // values.
    std::string alphas() {
        std::string out;
        for (LevelButton* b : buttons)
            out += b->levelImg->colour.a == 1 ? '1' : b->levelImg->colour.a == 0.5f ? '.' : '?';
        return out;
    }
    std::vector<LevelButton*> buttons;
    DrumIndicatorSVG* indicator = nullptr;
};

TEST_F(DrumIndicatorTest, TheRowSlidesToKeepTheCurrentIconInTheMiddle) {
    showRow();
    EXPECT_EQ(indicator->componentCount, 8);
    // Eight icons of 60 and the seven gaps of 8 between them: 480 + 56 = 536. It replaces the
    // width of 100 that the row was made with.
    EXPECT_FLOAT_EQ(indicator->rectWidth, 536);
    EXPECT_FLOAT_EQ(indicator->indicatorTransform->sizeDelta().x, 536);
    // The first icon's centre lies 268 - 30 = 238 left of the row's centre, so the row moves right
    // by that much to bring it to the middle.
    EXPECT_FLOAT_EQ(indicator->indicatorTransform->anchoredPosition().x, 238);
    scroller->m_autoAlign = false;
    // The position is checked without running a frame, so the row has to follow within this call.
    scroller->ScrollTo(7, true);
    EXPECT_FLOAT_EQ(indicator->indicatorTransform->anchoredPosition().x, 238 - 468);
    EXPECT_FLOAT_EQ(indicator->indicatorTransform->anchoredPosition().y, 0.5f);
}

TEST_F(DrumIndicatorTest, OnlyTheCurrentIconIsAtFullOpacity) {
    showRow();
    EXPECT_EQ(alphas(), "1.......") << "dimmed from the moment it is enabled";
    // With the alignment on, the scroller could settle on a whole page and the positions between
    // two pages below would not hold.
    scroller->m_autoAlign = false;
    scroller->ScrollTo(3, true);
    EXPECT_EQ(alphas(), "...1....");
    // Eight pages lie seven steps apart, so page i is at i / 7 and 3.5 / 7 is halfway between
    // pages 3 and 4.
    scroller->setHorizontalNormalizedPosition(3.5f / 7);
    world.runFrames(1);
    // The window is a tenth of the whole row, 0.7 of a page with eight icons: halfway both neighbours show.
    EXPECT_EQ(alphas(), "...11...") << "halfway between pages 3 and 4";
    // Page 3 is now 0.8 of a page away, outside the 0.7, and page 4 only 0.2.
    scroller->setHorizontalNormalizedPosition(3.8f / 7);
    world.runFrames(1);
    EXPECT_EQ(alphas(), "....1...");
}

TEST_F(DrumIndicatorTest, CompletedLevelsWearACrown) {
    auto& levels = GameAsset::Instance()->levels;
    // Seven levels and the challenge make up the eight icons; the challenge has the first one,
    // which shifts the levels by one.
    ASSERT_EQ(levels.size(), 7u);
    for (size_t done : {0, 2}) {
        SaveManager::AddLevel(levels.at(done)->guid);
        SaveManager::SetLevelCompleted(levels.at(done)->guid);
    }
    buttons[3]->crownImg->setEnabled(true); // a crown left from an earlier slot
    // The levels are saved before this, and no frame runs after it: the crowns are set while the
    // row is being enabled.
    showRow();
    std::string crowns;
    for (LevelButton* b : buttons)
        crowns += b->crownImg->enabled() ? 'C' : '-';
    EXPECT_EQ(crowns, "-C-C----") << "icon i + 1 is level i";
}

TEST(MenuBoneCounterTest, TheBowlFillsWithTheBonesFound) {
    engine::World world;
    engine::installUi(world);
    engine::Object& o = world.create("Counter");
    auto& counter = o.add<MenuBoneCounter>();
    counter.boneBowl.reset(&world.create("Bowl", o).add<engine::Image>());
    counter.boneCountLabel.reset(&world.create("Label", o).add<engine::Text>());
    std::vector<std::shared_ptr<engine::Picture>> bowls;
    for (int i = 0; i < 5; ++i) {
        // The pictures all look alike, so the check below tells them apart by address; `bowls`
        // keeps hold of them for that.
        bowls.push_back(engine::Picture::fromPixels(1, 1, {0xffffffffu}));
        counter.boneImages.emplace_back(bowls.back().get());
    }
    struct Case {
        int current, max;
        const char* label;
        size_t bowl;
    };
    // A level without bones is no division by zero: the empty bowl and "0/0".
    for (Case c :
         {Case{0, 12, "0/12", 0}, Case{6, 12, "6/12", 2}, Case{12, 12, "12/12", 4}, Case{0, 0, "0/0", 0}}) {
        // With five pictures, none of the bones gives the first, half of them the middle one and
        // all of them the last.
        counter.setAmmounts(c.current, c.max);
        EXPECT_EQ(counter.boneCountLabel->text(), c.label);
        EXPECT_EQ(counter.boneBowl->picture.get(), bowls[c.bowl].get()) << c.label;
    }
    counter.setHidden();
    EXPECT_FALSE(counter.boneBowl->object().activeSelf());
    EXPECT_FALSE(counter.boneCountLabel->object().activeSelf());
    counter.setVisible();
    EXPECT_TRUE(counter.boneBowl->object().activeSelf());
}

} // namespace
} // namespace zubo::testing
