#pragma once
// On a TV box, gives the hero (or his vehicle) the remote's input source beside his touch source, and puts it
// back whenever he replaces his sources (at every gamepad change). Elsewhere it does nothing.

#include "engine/scene/component.h"

namespace zubo {

class ZBOCharacterController;

class TvRemoteInputAttacher : public engine::Component {
public:
    /// The hero (or vehicle) to drive; its own object's when not set.
    engine::Ref<ZBOCharacterController> characterController;

    void frame() override;
};

} // namespace zubo
