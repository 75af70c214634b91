/*
 * Spawns a panel for each slot position, shows what the save holds for it, and carries out
 * selecting and deleting. `updateSlotsBySaves` refreshes the panels and links their buttons, at
 * `wake` and again after a switch of slots. The panels' buttons call back into `selectSlot` and
 * `deleteSlot`, which change the save through `SaveManager`. Deleting goes through a dialog and
 * reports its outcome by callback; it does not refresh the panels, so what follows is up to the
 * caller.
 */
#include "menus/options/slot_manager.h"

#include "core/hosts/coroutiner.h"
#include "core/save/save_manager.h"
#include "engine/base/log.h"
#include "engine/content/localisation.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "menus/options/slot_panel.h"
#include "menus/screens/canvas_control.h"

namespace zubo {

ENGINE_TYPE(SlotManager, engine::Component) {
    type.field("slotPositions", &SlotManager::slotPositions);
    type.field("slotPrefab", &SlotManager::slotPrefab);
    type.field("canvasControl", &SlotManager::canvasControl);
    type.field("navigation", &SlotManager::navigation);
    type.field("tabButton", &SlotManager::tabButton);
    type.operation("updateSlotsBySaves", &SlotManager::updateSlotsBySaves);
    type.operation("selectSlot", &SlotManager::selectSlot);
}

void SlotManager::wake() {
    initSlotsBySaves();
}

void SlotManager::initSlotsBySaves() {
    // Sized like `slotPositions`, so that a slot number indexes both lists.
    slots.assign(slotPositions.size(), {});
    for (size_t i = 0; i < slotPositions.size(); ++i)
        slots[i].reset(spawnSlotPrefab(*engine::at(slotPositions, long(i))));
    updateSlotsBySaves();
}

SlotPanel* SlotManager::spawnSlotPrefab(engine::RectTransform& parent) {
    engine::Object* made = world().instantiate(slotPrefab, &parent.object());
    if (!made) throw engine::MissingReference("no slot panel template \"" + slotPrefab + "\"");
    made->transform().setLocalScale({1, 1, 1});
    auto* panel = made->component<SlotPanel>();
    if (!panel) throw engine::MissingReference(made->path() + " has no SlotPanel");
    return panel;
}

void SlotManager::updateSlotsBySaves() {
    refreshPanels();
    wireSelectButtons();
}

void SlotManager::refreshPanels() {
    for (size_t i = 0; i < slotPositions.size(); ++i) {
        int slot = int(i);
        SlotPanel& panel = *engine::at(slots, slot);
        // A slot without a record stays UNUSED at 0 percent, even if it is the current one.
        // Progress is scaled to percent, so 0.125 becomes 12.5.
        SlotPanel::State state = SlotPanel::State::UNUSED;
        float percent = 0;
        if (SaveManager::UserExists(slot)) {
            state = slot == SaveManager::CurrentUser() ? SlotPanel::State::SELECTED : SlotPanel::State::USED;
            percent = SaveManager::UserGameProgress(slot) * 100;
            // After the loop the tab leads down to the highest slot that has a record.
            tabButton->navigation.down.reset(&panel.selectButton->object());
        }
        panel.initSlot(this, slot, percent, state);
    }
}

void SlotManager::wireSelectButtons() {
    auto button = [this](int i) -> engine::Object* { return &engine::at(slots, i)->selectButton->object(); };
    for (int i = 0; i < 3; ++i) {
        engine::Button& select = *engine::at(slots, i)->selectButton;
        // Starting from the button's own links leaves down as authored. Slot 0 leads out to the
        // left, slot 2 to the right, and slot 1 to both of them. Unused slots are linked too, and
        // the fixed count needs at least three panels.
        engine::Navigation nav = select.navigation;
        nav.up = navigation.up;
        if (i == 0)
            nav.left = navigation.left;
        else
            nav.left.reset(button(i - 1));
        if (i == 2)
            nav.right = navigation.right;
        else
            nav.right.reset(button(i + 1));
        select.navigation = nav;
    }
}

void SlotManager::selectSlot(int index) {
    engine::log::message("selecting slot {} (curr: {})", index, SaveManager::CurrentUser());
    if (index == SaveManager::CurrentUser()) return;
    // Asked before the switch, since `setCurrentUser` writes the save and could change the answer.
    bool hadRecord = SaveManager::UserExists(index);
    // Changing the slot in use writes the whole save.
    SaveManager::setCurrentUser(index);
    // A slot that had no record is saved first, so that the load below has something to read.
    if (!hadRecord) SaveManager::Save();
    SaveManager::Load();
    updateSlotsBySaves();
}

// The outcome arrives through `completed`: true after the deletion, false if the dialog is
// cancelled. It may be empty.
void SlotManager::deleteSlot(int index, std::function<void(bool)> completed) {
    engine::log::message("deleting slot {} (curr: {})", index, SaveManager::CurrentUser());
    canvasControl->showConfirmDialog(
        DIALOG_TYPE::OK_CANCEL, engine::translate(DELETE_TERM),
        [index, completed](DialogControl&) { Coroutiner::Add(deleteSlotCoroutine(index, completed)); },
        [completed](DialogControl&) {
            engine::log::message("[dialog canceled]");
            if (completed) completed(false);
        });
}

// Static, with its arguments taken by value: the coroutine keeps its own copies across the wait
// and does not depend on the page still being there.
engine::Routine SlotManager::deleteSlotCoroutine(int index, std::function<void(bool)> completed) {
    engine::log::message("[deleting save: {}]", index);
    co_await engine::endOfFrame();
    SaveManager::DeleteSlot(index);
    // Flushes the deletion and keeps what the slot in use changed since the last save: the reload below
    // replaces it by its stored text.
    SaveManager::Save();
    SaveManager::Load();
    // Called after the reload, so the callback sees the save as it is without the slot.
    if (completed) completed(true);
}

} // namespace zubo
