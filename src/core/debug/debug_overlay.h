#pragma once
// Labels and buttons of the debug tools, in screen pixels over everything else. They are interface objects
// made under the tool's own object, so they go with it. Rectangles are left, top, width and height in
// pixels from the top left of the screen.

#include "engine/ui/graphic.h"
#include "engine/ui/widgets.h"

#include <string>

namespace zubo {

class DebugOverlay {
public:
    /// Draws above every screen of the game.
    static constexpr int SORTING_ORDER = 32767;
    static constexpr float FONT_SIZE = 18;

    /// An overlay canvas under `owner`, one canvas unit to the pixel.
    static engine::Object& canvas(engine::Object& owner);
    static engine::Text& label(engine::Object& canvas, const std::string& name, engine::Rect rect);
    /// A label over the whole screen, from its top left.
    static engine::Text& screenLabel(engine::Object& canvas, const std::string& name);
    static engine::Button& button(engine::Object& canvas, const std::string& caption, engine::Rect rect);
};

} // namespace zubo
