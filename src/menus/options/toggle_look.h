#pragma once
// The look of a settings toggle: its animator's "Enabled" (shown on) and "Selected" (has the focus).

#include "engine/ui/widgets.h"

#include <string>

namespace zubo {

struct ToggleLook {
    static constexpr const char* ENABLED = "Enabled";
    static constexpr const char* SELECTED = "Selected";
    static void set(engine::Toggle& toggle, const char* parameter, bool value);
};

} // namespace zubo
