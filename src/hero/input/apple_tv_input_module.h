#pragma once
// Menu input on a TV box: the interface's pointer is a virtual one whose position is fed from outside (here
// from the on-screen pointer) and whose click is "Cursor Click". Navigation with the selection actions is
// the pointer events' own. It takes the place of the mouse while it is enabled.

#include "engine/base/global.h"
#include "engine/scene/component.h"

#include <glm/vec2.hpp>

#include <memory>

namespace engine {
class CustomMouseInputSource;
}

namespace zubo {

class AppleTVInputModule : public engine::Component {
public:
    enum class InputMode { Mouse = 0, Buttons = 1 };

    /// Clicks come from "Cursor Click"; without it the pointer never presses.
    bool virtualCursor = false;
    glm::vec2 m_MousePosition{0}; ///< screen pixels from the bottom left
    glm::vec2 m_LastMousePosition{0};

    static engine::Global<engine::Ref<AppleTVInputModule>> _instance;
    static AppleTVInputModule* instance() { return _instance->get(); }

    glm::vec2 mousePosition() const { return m_MousePosition; }
    void setMousePosition(glm::vec2 p) { m_MousePosition = p; }
    InputMode inputMode() const { return InputMode::Mouse; }
    /// Whether the pointer is pressed now.
    bool pressed() const;

    void wake() override;
    void frame() override;
    void destroy() override;

private:
    std::shared_ptr<engine::CustomMouseInputSource> source_;
};

} // namespace zubo
