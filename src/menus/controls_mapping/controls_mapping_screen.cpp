/*
 * Turns a click on a cell into a wait for one press, and that press into a stored rebinding.
 * listen marks a row and side as waiting, frame polls the input module until a press, an empty
 * result or the deadline ends the wait, and assign writes the new binding. They share
 * listeningRow_, where -1 means that no cell waits, so at most one cell waits at a time. Bindings
 * are not cached here: showBindings reads them back from the input module. Words and captions both
 * need language to be set.
 */
#include "menus/controls_mapping/controls_mapping_screen.h"

#include "engine/input/input.h"
#include "engine/scene/ref_codec.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/widgets.h"

#include <array>
#include <string_view>
#include <utility>

namespace zubo {

ENGINE_TYPE(ControlsMappingLanguage, engine::Asset) {
    type.field("title", &ControlsMappingLanguage::title);
    type.field("keyboard", &ControlsMappingLanguage::keyboard);
    type.field("gamepad", &ControlsMappingLanguage::gamepad);
    type.field("reset", &ControlsMappingLanguage::reset);
    type.field("done", &ControlsMappingLanguage::done);
    type.field("pressKey", &ControlsMappingLanguage::pressKey);
    type.field("pressButton", &ControlsMappingLanguage::pressButton);
    type.field("unbound", &ControlsMappingLanguage::unbound);
    type.field("actions", &ControlsMappingLanguage::actions);
}

void ControlsMappingRow::describe(engine::StructFields<ControlsMappingRow>& f) {
    f("action", &ControlsMappingRow::action)("negative", &ControlsMappingRow::negative)(
        "label", &ControlsMappingRow::label)("keyButton", &ControlsMappingRow::keyButton)(
        "keyLabel", &ControlsMappingRow::keyLabel)("padButton", &ControlsMappingRow::padButton)(
        "padLabel", &ControlsMappingRow::padLabel);
}

ENGINE_TYPE(ControlsMappingScreen, engine::Component) {
    type.field("rows", &ControlsMappingScreen::rows);
    type.field("language", &ControlsMappingScreen::language);
    type.field("title", &ControlsMappingScreen::title);
    type.field("keyboardHeader", &ControlsMappingScreen::keyboardHeader);
    type.field("gamepadHeader", &ControlsMappingScreen::gamepadHeader);
    type.field("resetLabel", &ControlsMappingScreen::resetLabel);
    type.field("doneLabel", &ControlsMappingScreen::doneLabel);
    type.field("listenSeconds", &ControlsMappingScreen::listenSeconds);
    type.operation("ListenForKey", &ControlsMappingScreen::ListenForKey);
    type.operation("ListenForButton", &ControlsMappingScreen::ListenForButton);
    type.operation("ResetToDefaults", &ControlsMappingScreen::ResetToDefaults);
}

namespace {

/// What the gamepad buttons are called on the pads themselves; the rest by their own names.
std::string padCaption(const std::string& button) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 15> captions{{
        {"a", "A"},
        {"b", "B"},
        {"x", "X"},
        {"y", "Y"},
        {"leftshoulder", "LB"},
        {"rightshoulder", "RB"},
        {"leftstick", "L3"},
        {"rightstick", "R3"},
        {"start", "Start"},
        {"back", "Select"},
        {"guide", "Home"},
        {"dpup", "D-pad ↑"},
        {"dpdown", "D-pad ↓"},
        {"dpleft", "D-pad ←"},
        {"dpright", "D-pad →"},
    }};
    // The match is exact, case included. "leftshoulder" becomes "LB", while a name outside the
    // table comes back as the input module spells it.
    for (auto [name, caption] : captions)
        if (name == button) return std::string(caption);
    return button;
}

} // namespace

void ControlsMappingScreen::enable() {
    showWords();
    showBindings();
}

void ControlsMappingScreen::disable() {
    // Ends a pending wait, so that the input module is not left listening for a disabled screen.
    stopListening();
}

void ControlsMappingScreen::frame() {
    if (listeningRow_ < 0) return;
    engine::Input& input = engine::input();
    // There are three outcomes: no value means still waiting, an empty name ends the wait and
    // keeps the old binding, and any other name is assigned. The press is looked at before the
    // clock, so one heard in the very frame the deadline passes still counts.
    if (std::optional<std::string> heard = input.heardPress()) {
        // assign reads listeningRow_, so it has to run before stopListening sets that to -1.
        // stopListening then redraws every row, including one that took over the old binding.
        if (!heard->empty()) assign(*heard);
        stopListening();
    } else if (world().time().unscaledTime >= listenEnd_) {
        stopListening();
    }
}

void ControlsMappingScreen::SetLanguage(ControlsMappingLanguage* words) {
    language = words;
    showWords();
    // The captions contain a word of the language too, the one for an unbound side.
    showBindings();
}

void ControlsMappingScreen::ListenForKey(int row) {
    listen(row, false);
}

void ControlsMappingScreen::ListenForButton(int row) {
    listen(row, true);
}

void ControlsMappingScreen::ResetToDefaults() {
    // Ending the wait first keeps a later press from being assigned on top of the defaults.
    stopListening();
    engine::Input& input = engine::input();
    input.resetRebindings();
    input.keepRebindings();
    showBindings();
}

void ControlsMappingScreen::listen(int row, bool gamepad) {
    const ControlsMappingRow& cell = engine::at(rows, row);
    showBindings(); // a cell that was listening shows its binding again
    listeningRow_ = row;
    listeningForPad_ = gamepad;
    // Unscaled time keeps the deadline running while game time is stopped. With listenSeconds at
    // 5, a click at 12.0 is given up in the first frame at 17.0 or later.
    listenEnd_ = world().time().unscaledTime + listenSeconds;
    engine::input().listenForPress(gamepad);
    cellLabel(cell, gamepad).setText(gamepad ? language->pressButton : language->pressKey);
}

void ControlsMappingScreen::stopListening() {
    // Lets disable and ResetToDefaults call this without asking whether a cell waits.
    if (listeningRow_ < 0) return;
    listeningRow_ = -1;
    if (auto* input = world().findModule<engine::Input>()) input->stopListening();
    showBindings();
}

void ControlsMappingScreen::assign(const std::string& name) {
    engine::Input& input = engine::input();
    const ControlsMappingRow& target = engine::at(rows, listeningRow_);
    bool pad = listeningForPad_;
    // Read before any rebind, because this is the name the other row receives. If this row has
    // "space" and another has "x", pressing "x" gives the other row "space" and then this row "x".
    // Keys are compared only with keys, and pad buttons only with pad buttons.
    std::string previous = input.boundName(target.action, target.negative, pad);
    // The row that had the new binding takes this row's old one, so that one press does one thing.
    if (!previous.empty())
        for (const ControlsMappingRow& other : rows)
            if (&other != &target && input.boundName(other.action, other.negative, pad) == name)
                input.rebind({other.action, other.negative, pad, previous});
    input.rebind({target.action, target.negative, pad, name});
    // One store after the loop covers both halves of an exchange.
    input.keepRebindings();
}

void ControlsMappingScreen::showWords() {
    title->setText(language->title);
    keyboardHeader->setText(language->keyboard);
    gamepadHeader->setText(language->gamepad);
    resetLabel->setText(language->reset);
    doneLabel->setText(language->done);
    // Rows and names are matched by position alone, so a language needs an entry for each row, in
    // the same order.
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i].label->setText(engine::at(language->actions, long(i)));
}

void ControlsMappingScreen::showBindings() {
    for (const ControlsMappingRow& row : rows) {
        row.keyLabel->setText(caption(row, false));
        row.padLabel->setText(caption(row, true));
    }
}

std::string ControlsMappingScreen::caption(const ControlsMappingRow& row, bool gamepad) const {
    std::string name = engine::input().boundName(row.action, row.negative, gamepad);
    if (name.empty()) return language->unbound;
    return gamepad ? padCaption(name) : name;
}

engine::Text& ControlsMappingScreen::cellLabel(const ControlsMappingRow& row, bool gamepad) const {
    return gamepad ? *row.padLabel : *row.keyLabel;
}

} // namespace zubo
