#include "hero/input/tv_remote_input_attacher.h"

#include "engine/host/host.h"
#include "engine/scene/object.h"
#include "engine/scene/ref_codec.h"
#include "engine/scene/world.h"
#include "hero/controller/zbo_character_controller.h"
#include "hero/input/zbo_apple_tv_input.h"
#include "hero/input/zbo_touch_input.h"

namespace zubo {

ENGINE_TYPE(TvRemoteInputAttacher, engine::Component) {
    type.field("characterController", &TvRemoteInputAttacher::characterController);
}

void TvRemoteInputAttacher::frame() {
    if (world().host().platform() != engine::Platform::AppleTV) return;
    if (!characterController) characterController = component<ZBOCharacterController>();
    ZBOCharacterController& hero = *characterController;
    // Only beside the touch source: with a counted gamepad the gamepad source owns the pointer. A remote
    // that reports itself as "uinput-fpc" is not counted, and so feeds this source.
    ZBOTouchInput* touch = hero.GetInput<ZBOTouchInput>();
    if (!touch || hero.GetInput<ZBOAppleTVInput>()) return;
    auto& remote = hero.object().add<ZBOAppleTVInput>();
    remote.moveable = touch->moveable;
    hero.AddInput(&remote);
}

} // namespace zubo
