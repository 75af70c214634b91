/*
 * Feeds the on-screen pointer to the interface as if it were a mouse. On waking, the module
 * installs a custom mouse source with the pointer events; each frame it copies the player cursor's
 * position, which that source hands on together with the click state. The source reports itself
 * inactive while the module is disabled or gone, and destroying the module uninstalls it.
 */
#include "hero/input/apple_tv_input_module.h"

#include "engine/input/pointer_events.h"
#include "engine/scene/world.h"
#include "hero/input/player_cursor.h"
#include "hero/input/player_input.h"
#include "hero/input/zbo_apple_tv_input.h"

namespace zubo {

ENGINE_TYPE(AppleTVInputModule, engine::Component) {
    type.field("virtualCursor", &AppleTVInputModule::virtualCursor);
}

engine::Global<engine::Ref<AppleTVInputModule>> AppleTVInputModule::_instance;

namespace {

/// The module's pointer as the pointer events see it: a mouse at the fed position.
class ModulePointer : public engine::CustomMouseInputSource {
public:
    explicit ModulePointer(AppleTVInputModule& module) : module_(&module) {}
    bool active() const override { return module_ && module_->activeAndEnabled(); }
    glm::vec2 position() const override { return module_ ? module_->mousePosition() : glm::vec2(0); }
    bool buttonHeld(int) const override { return module_ && module_->pressed(); }

private:
    engine::Ref<AppleTVInputModule> module_;
};

} // namespace

bool AppleTVInputModule::pressed() const {
    return virtualCursor && PlayerInput::Get().held(PlayerInput::CursorClick);
}

void AppleTVInputModule::wake() {
    _instance = engine::Ref<AppleTVInputModule>(this);
    ZBOAppleTVInput::setAppleTVReportAbsoluteDpadValues(false);
    ZBOAppleTVInput::setAppleTVRemoteTouchesEnabled(false);
    ZBOAppleTVInput::setAppleTVAllowRemoteRotation(false);
    source_ = std::make_shared<ModulePointer>(*this);
    world().module<engine::PointerEvents>().setCustomMouseSource(source_);
}

void AppleTVInputModule::frame() {
    // Saved before the overwrite, so the two positions are one frame apart.
    m_LastMousePosition = m_MousePosition;
    m_MousePosition = PlayerCursor::position;
}

void AppleTVInputModule::destroy() {
    // The pointer events may already be gone, and another source may have been installed since;
    // only this module's own is removed.
    auto* events = world().findModule<engine::PointerEvents>();
    if (events && events->customMouseSource() == source_.get()) events->setCustomMouseSource(nullptr);
}

} // namespace zubo
