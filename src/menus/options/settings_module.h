#pragma once
// One row of the settings list. The list hands each row a navigation record whose up and down lead to the
// neighbouring rows; the row wires its own controls from it. A row's controls call `Scroll` when they take
// the focus, so the list brings them into view.

#include "engine/scene/component.h"
#include "engine/ui/widgets.h"

namespace engine {
class RectTransform;
}

namespace zubo {

class SettingsModuleManager;

class SettingsModule : public engine::Component {
public:
    engine::Ref<SettingsModuleManager> moduleManager;
    /// Entered when moving up into the row from below: its lowest control.
    engine::Ref<engine::Selectable> selectOnUp;
    /// Entered when moving down into the row from above: its top control.
    engine::Ref<engine::Selectable> selectOnDown;

    virtual void UpdateNavigation(const engine::Navigation& navigation) { (void)navigation; }
    void Scroll(engine::RectTransform* control);

protected:
    enum Side : unsigned { Up = 1, Down = 2, Left = 4, Right = 8, All = 15 };
    /// Replaces the control's neighbours on the given sides by those of `with`; the rest stay as authored.
    static void wire(engine::Selectable& control, const engine::Navigation& with, unsigned sides);
    /// `with` leading left and right to these controls.
    static engine::Navigation between(engine::Navigation with, engine::Selectable* left,
                                      engine::Selectable* right);
};

} // namespace zubo
