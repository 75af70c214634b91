/*
 * Drives the save slot page through the opened options menu and checks each action in three
 * places: SaveManager, the host's preference store and the active screens. Slots are counted from
 * 0 throughout. A click on a panel's delete button leads to a message box, and the box's answer
 * decides whether the slot goes, so those tests run a frame between click and answer. SaveManager
 * is called statically, so what a test sets there before opening the page is what the panels start
 * from.
 */
#include "options_fixture.h"

#include "engine/host/preference_store.h"
#include "menus/options/slot_manager.h"
#include "menus/options/slot_panel.h"
#include "menus/screens/dialog_control.h"

namespace zubo::testing {
namespace {

class SlotScreen : public OptionsTest {
protected:
    SlotManager& openSlots() { return on<SlotManager>(openOptions("SLOTS"), "Pages/Content/Slots"); }
    // Looks at the front of the stack, where the box that opened last lies. If something else is
    // there it throws, so the test ends with a message instead of calling into a null pointer.
    DialogControl& topDialog() {
        auto* box = dynamic_cast<DialogControl*>(switcher().activeCanvases.front().get());
        if (!box) throw std::runtime_error("no message box on top");
        return *box;
    }
    // Asks the store itself, bypassing SaveManager; slot 2 is looked up as "save_data_2".
    bool stored(int slot) { return host->preferences().hasKey("save_data_" + std::to_string(slot)); }
};

TEST_F(SlotScreen, DeletingAnotherSlotFlushesItAndKeepsWhatTheSlotInUseChanged) {
    SaveManager::setCurrentUser(2); // creates slot 2 and writes the save
    // Back to slot 0, so that the deletion below hits a slot that is not in use.
    SaveManager::setCurrentUser(0);
    ASSERT_TRUE(stored(2));
    SaveManager::setMusicVolume(0.25f); // not saved yet

    SlotManager& slots = openSlots();
    slots.slots.at(2)->deleteButton->onClick.raise();
    frame();
    topDialog().onOk();
    frames(4);

    EXPECT_FALSE(SaveManager::UserExists(2));
    // UserExists answers for the save manager and this line for the store; a deletion that was
    // never written out would pass the first check only.
    EXPECT_FALSE(stored(2));
    EXPECT_EQ(SaveManager::CurrentUser(), 0);
    EXPECT_FLOAT_EQ(SaveManager::musicVolume(), 0.25f);
    EXPECT_TRUE(CanvasSwitcher::isScreenActive("MAIN"));
}

TEST_F(SlotScreen, CancellingADeletionLeavesTheSlot) {
    SaveManager::setCurrentUser(1);
    SlotManager& slots = openSlots();
    slots.slots.at(1)->deleteButton->onClick.raise();
    frame();
    topDialog().onCancel();
    frames(4);
    EXPECT_TRUE(SaveManager::UserExists(1));
    // Proves that the cancel handler ran, so the slot did not survive merely because the click had
    // no effect.
    EXPECT_TRUE(logged("[dialog canceled]"));
}

TEST_F(SlotScreen, ChoosingAnEmptySlotMakesItTheOneInUseAndGoesBackToTheMainMenu) {
    SlotManager& slots = openSlots();
    SlotPanel& second = *slots.slots.at(1);
    EXPECT_EQ(second.state, SlotPanel::State::UNUSED);
    EXPECT_FALSE(second.deleteButton->object().activeSelf());

    // Called directly, this switches slots and leaves the page open, so the panels can still be
    // read below without running a frame.
    slots.selectSlot(1);
    EXPECT_EQ(SaveManager::CurrentUser(), 1);
    EXPECT_TRUE(stored(1));
    EXPECT_EQ(second.state, SlotPanel::State::SELECTED);
    EXPECT_EQ(second.slotPercents->text(), "0%");
    // Slot 0 is no longer the one in use but keeps its record, hence USED and not UNUSED.
    EXPECT_EQ(slots.slots.at(0)->state, SlotPanel::State::USED);
    // The tab leads down to the highest slot that has a record.
    EXPECT_EQ(slots.tabButton->navigation.down.get(), &second.selectButton->object());

    // The panel's button closes the page, also for the slot already in use.
    second.selectButton->onClick.raise();
    EXPECT_TRUE(logged("selecting slot 1 (curr: 1)"));
    frames(3);
    EXPECT_TRUE(CanvasSwitcher::isScreenActive("MAIN"));
    EXPECT_FALSE(CanvasSwitcher::isScreenActive("SETTINGS"));
}

TEST_F(SlotScreen, PanelsShowTheirNumberProgressAndState) {
    SlotManager& slots = openSlots();
    SlotPanel& panel = *slots.slots.at(2);
    struct Case {
        float percent;
        SlotPanel::State state;
        const char* shown;
        bool deletable;
    };
    // The half in 12.5 goes up to 13, where rounding to even would give 12. The unused case passes
    // 40 and still expects no text, so the state outranks the percentage.
    for (Case c :
         {Case{66.6f, SlotPanel::State::USED, "67%", true}, Case{12.5f, SlotPanel::State::USED, "13%", true},
          Case{100, SlotPanel::State::SELECTED, "100%", true},
          Case{40, SlotPanel::State::UNUSED, "", false}}) {
        // Feeds the panel directly, so the cases need no matching saves. Index 2 is shown as "3",
        // one higher than the index.
        panel.initSlot(&slots, 2, c.percent, c.state);
        EXPECT_EQ(panel.slotNumber->text(), "3");
        EXPECT_EQ(panel.slotPercents->text(), c.shown);
        EXPECT_EQ(panel.deleteButton->object().activeSelf(), c.deletable);
        EXPECT_EQ(panel.selectRing->enabled(), c.state == SlotPanel::State::SELECTED);
    }
    // Initialising again replaces the button's handler rather than adding one.
    int clicks = 0;
    panel.selectButton->onClick.add([&] { ++clicks; });
    panel.initSlot(&slots, 2, 0, SlotPanel::State::UNUSED);
    EXPECT_EQ(clicks, 0);
}

TEST_F(SlotScreen, SelectButtonsLeadAlongTheRowAndUpToTheTab) {
    SlotManager& slots = openSlots();
    // Navigation links point at objects, not at buttons, so the expected side of each comparison
    // must be the button's object.
    auto button = [&](int i) { return &slots.slots.at(size_t(i))->selectButton->object(); };
    EXPECT_EQ(slots.slots[0]->selectButton->navigation.right.get(), button(1));
    EXPECT_EQ(slots.slots[1]->selectButton->navigation.left.get(), button(0));
    EXPECT_EQ(slots.slots[1]->selectButton->navigation.right.get(), button(2));
    EXPECT_EQ(slots.slots[2]->selectButton->navigation.left.get(), button(1));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(slots.slots[size_t(i)]->selectButton->navigation.up.get(), &slots.tabButton->object());
}

} // namespace
} // namespace zubo::testing
