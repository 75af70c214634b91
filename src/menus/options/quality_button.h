#pragma once
// The detail-level buttons of the settings and what choosing one does: the slot's detail is stored (in
// memory), the quality manager applies it, the marks under the buttons follow, and a paused game behind the
// menu gets the backdrop that the new post-processing switch asks for.

#include "core/save/graphics_settings.h"
#include "engine/base/codec.h"
#include "engine/base/ref.h"

#include <vector>

namespace engine {
class Button;
class RectTransform;
class Text;
} // namespace engine

namespace zubo {

struct QualityButton {
    GraphicsSettings quality = GraphicsSettings::LOW;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> text;
    /// The mark under the chosen level.
    engine::Ref<engine::RectTransform> underline;
    static void describe(engine::StructFields<QualityButton>& f);
};

struct GraphicsDetailChoice {
    /// Stores the level in the slot and applies it.
    static void apply(GraphicsSettings detail);
    /// Each underline shows exactly when its level is the stored one.
    static void showSelection(const std::vector<QualityButton>& buttons);
    /// While the game or the pause screen shows: the blurred game behind the menu with post-processing, the
    /// menu's background without.
    static void UpdateMenu();
};

} // namespace zubo
