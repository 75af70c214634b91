/*
 * Writes the slot number into a label once at start and again on each event from the screen's
 * control.
 */
#include "menus/options/save_slot_number_label.h"

#include "core/save/save_manager.h"
#include "engine/ui/graphic.h"
#include "menus/screens/canvas_control.h"

namespace zubo {

ENGINE_TYPE(SaveSlotNumberLabel, engine::Component) {
    type.field("control", &SaveSlotNumberLabel::control);
    type.field("label", &SaveSlotNumberLabel::label);
    type.operation("OnCanvasEnable", &SaveSlotNumberLabel::OnCanvasEnable);
}

void SaveSlotNumberLabel::start() {
    control->OnScreenEnabled.add(*this, [this] { OnCanvasEnable(); });
    // The listener misses a showing that came before it was added, so the label is filled here
    // once.
    OnCanvasEnable();
}

void SaveSlotNumberLabel::OnCanvasEnable() {
    label->setText(std::to_string(SaveManager::CurrentUser() + 1));
}

} // namespace zubo
