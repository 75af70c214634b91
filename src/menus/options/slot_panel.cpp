/*
 * Shows one save slot and turns its two buttons into calls on the owning `SlotManager`. `initSlot`
 * stores the owner and the slot number, fills the texts, connects the buttons and ends in
 * `setState`, which picks the colour and the parts that are visible. After a selection or a
 * completed deletion, a static coroutine closes the screens and brings up the main menu.
 */
#include "menus/options/slot_panel.h"

#include "core/hosts/coroutiner.h"
#include "core/screens/canvas_switcher.h"
#include "engine/ui/graphic.h"
#include "engine/ui/widgets.h"
#include "menus/options/slot_manager.h"

#include <fmt/format.h>

#include <cmath>

namespace zubo {

ENGINE_TYPE(SlotPanel, engine::Component) {
    type.field("slotNumber", &SlotPanel::slotNumber);
    type.field("slotPercents", &SlotPanel::slotPercents);
    type.field("selectButton", &SlotPanel::selectButton);
    type.field("deleteButton", &SlotPanel::deleteButton);
    type.field("selectRing", &SlotPanel::selectRing);
    type.field("emptySlotColor", &SlotPanel::emptySlotColor);
    type.field("startedSlotColor", &SlotPanel::startedSlotColor);
    type.field("selectedSlotColor", &SlotPanel::selectedSlotColor);
    type.operation("setState", &SlotPanel::setState);
    type.operation("selectSlot", &SlotPanel::selectSlot);
    type.operation("deleteSlot", &SlotPanel::deleteSlot);
}

void SlotPanel::initSlot(SlotManager* owner, int slot, float percent, State newState) {
    manager.reset(owner);
    number = slot;
    if (slotNumber) slotNumber->setText(std::to_string(number + 1));
    // Rounded half away from zero: 12.5 shows 13, where plain formatting would round to even.
    if (slotPercents) slotPercents->setText(fmt::format("{:.0f}%", std::round(percent)));
    // Must be found before `setState` runs, which colours it.
    selectGraphics.reset(selectButton->component<engine::Image>());
    // Re-initialising replaces the handlers rather than stacking them.
    selectButton->onClick.removeAll();
    deleteButton->onClick.removeAll();
    selectButton->onClick.add(*this, [this] { selectSlot(); });
    deleteButton->onClick.add(*this, [this] { deleteSlot(); });
    // Comes last because UNUSED blanks the percentage written above; an empty slot would otherwise
    // read 0%.
    setState(newState);
}

void SlotPanel::colour(glm::vec4 c) {
    slotNumber->colour = c;
    slotPercents->colour = c;
    selectGraphics->colour = c;
}

void SlotPanel::setState(State newState) {
    state = newState;
    switch (state) {
    case State::SELECTED:
        colour(selectedSlotColor);
        deleteButton->object().setActive(true);
        selectRing->setEnabled(true);
        break;
    case State::USED:
        colour(startedSlotColor);
        deleteButton->object().setActive(true);
        selectRing->setEnabled(false);
        break;
    case State::UNUSED:
        colour(emptySlotColor);
        slotPercents->setText("");
        deleteButton->object().setActive(false);
        selectRing->setEnabled(false);
        break;
    }
}

void SlotPanel::selectSlot() {
    manager->selectSlot(number);
    // Runs even when the slot was already in use: the manager then changes nothing, but the player
    // still goes to the main menu.
    Coroutiner::Add(SelectSlotCoroutine());
}

void SlotPanel::deleteSlot() {
    manager->deleteSlot(number, [](bool completed) {
        // A cancelled dialog passes false and leaves the screens as they are.
        if (completed) Coroutiner::Add(DeleteSlotCoroutine());
    });
}

engine::Routine SlotPanel::SelectSlotCoroutine() {
    return backToMainMenu();
}

engine::Routine SlotPanel::DeleteSlotCoroutine() {
    return backToMainMenu();
}

// Static, so it does not rely on the panel, whose own screen is among those being closed.
engine::Routine SlotPanel::backToMainMenu() {
    CanvasSwitcher::instance()->closeAll();
    // One wait separates closing from showing; the switcher is fetched again afterwards rather
    // than held across it.
    co_await engine::endOfFrame();
    CanvasSwitcher::instance()->showScreen(std::string(CanvasSwitcher::MAIN), true);
}

} // namespace zubo
