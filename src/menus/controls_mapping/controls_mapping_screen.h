#pragma once
// The controls screen: the player's own key and gamepad button for each of Zubo's actions. A cell listens
// for the next press when it is clicked; a key or button taken by another row moves over to it, so no two
// rows share one. The changes are stored at once and apply everywhere. The screen speaks the language it
// is given (see ControlsMappingLanguageSetting), from its own word lists.

#include "engine/base/asset.h"
#include "engine/base/codec.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace zubo {

/// The words of the controls screen in one language.
class ControlsMappingLanguage : public engine::Asset {
public:
    std::string title, keyboard, gamepad, reset, done;
    /// Shown in a cell while it waits for a key, or for a gamepad button.
    std::string pressKey, pressButton;
    /// Shown for a side with nothing bound.
    std::string unbound;
    /// The names of the screen's rows, in row order.
    std::vector<std::string> actions;
};

/// One side of one action, with a cell for its key and one for its gamepad button.
struct ControlsMappingRow {
    std::string action;
    bool negative = false;
    engine::Ref<engine::Text> label;
    engine::Ref<engine::Button> keyButton;
    engine::Ref<engine::Text> keyLabel;
    engine::Ref<engine::Button> padButton;
    engine::Ref<engine::Text> padLabel;
    static void describe(engine::StructFields<ControlsMappingRow>& f);
};

class ControlsMappingScreen : public engine::Component {
public:
    std::vector<ControlsMappingRow> rows;
    engine::Ref<ControlsMappingLanguage> language;
    engine::Ref<engine::Text> title, keyboardHeader, gamepadHeader, resetLabel, doneLabel;
    /// A cell stops listening after this long without a press (unscaled seconds).
    float listenSeconds = 5;

    /// Shows the screen's words in this language from now on.
    void SetLanguage(ControlsMappingLanguage* words);
    /// The key cell, or the gamepad cell, of a row waits for the next press.
    void ListenForKey(int row);
    void ListenForButton(int row);
    /// Every row back to the bindings the game came with.
    void ResetToDefaults();

    void enable() override;
    void disable() override;
    void frame() override;

private:
    void listen(int row, bool gamepad);
    void stopListening();
    void assign(const std::string& name);
    void showWords();
    void showBindings();
    std::string caption(const ControlsMappingRow& row, bool gamepad) const;
    engine::Text& cellLabel(const ControlsMappingRow& row, bool gamepad) const;

    int listeningRow_ = -1;
    bool listeningForPad_ = false;
    float listenEnd_ = 0;
};

} // namespace zubo
