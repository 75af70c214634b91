#pragma once
// An on-screen button of the touch controls. It holds while a finger (or the left mouse button) is down on
// it; a finger that slides from one button to another takes the hold with it. Its inverse graphic fades in
// while the tutorial mode points at the controls.

#include "engine/base/global.h"
#include "engine/ui/graphic.h"
#include "engine/ui/widgets.h"

#include <functional>

namespace zubo {

class ZBOInputButton : public engine::Selectable {
public:
    using Handler = std::function<void(const engine::PointerPtr&)>;

    /// Buttons pressed by a pointer now.
    static engine::Global<int> holdingInputs;
    Handler onPress;
    Handler onRelease;
    engine::Ref<engine::Graphic> inverseGraphics;
    bool _holdingInput = false;

    bool holdingInput() const { return _holdingInput; }

    unsigned pointerEvents() const override;
    void pointerDown(const engine::PointerPtr& e) override;
    void pointerUp(const engine::PointerPtr& e) override;
    void pointerEnter(const engine::PointerPtr& e) override;
    void pointerExit(const engine::PointerPtr& e) override;
    void enable() override;
    void disable() override;
    void frame() override;

private:
    /// The inverse graphic shows while a tutorial points at an interactable button.
    void fadeTutorialHighlight();
    /// The press now down on this button was taken, so its release counts too.
    bool pressTaken_ = false;
};

} // namespace zubo
