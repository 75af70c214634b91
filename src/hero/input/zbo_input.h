#pragma once
// Base of the hero's input sources. A source reads one kind of input in its per-frame work and writes the
// hero's raw input, which the hero latches late in the frame. `moveable` is the one switch that silences
// it (cutscenes, deaths, barks).

#include "engine/scene/component.h"

namespace zubo {

class ZBOCharacterController;

enum class ZBOInputType { KEYBOARD = 0, TOUCH = 1, GAME_PAD = 2, APPLE_TV = 100 };

class ZBOInput : public engine::Component {
public:
    /// Described as "type"; the name `type` is taken by the reflection of every component.
    ZBOInputType inputType = ZBOInputType::TOUCH;
    engine::Ref<ZBOCharacterController> characterController;
    bool moveable = true;

    /// Announces the source to the registry's input-enabled listeners.
    virtual void Activate();
    virtual void Deactivate();

protected:
    /// A stick or button value: past +-0.1 it moves him at full speed, otherwise it writes nothing.
    void moveByAxis(float value);
    /// Presses and releases of "Jump".
    void jumpByAction();
};

} // namespace zubo
