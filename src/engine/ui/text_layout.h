#pragma once
// Breaking a text into lines: at line breaks, and at spaces when a word would pass the width (a word longer
// than the whole width is cut between letters). Tabs jump to the next stop of four spaces. Sizes are in
// canvas units.

#include "engine/ui/font_library.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextLayout {
    struct Placed {
        char32_t letter;
        float x; ///< pen position from the line's start
        int line;
    };
    std::vector<Placed> letters;
    std::vector<float> lineWidths;
    float unitsPerPixel = 1;
    float lineHeight = 0; ///< baseline to baseline
    float height = 0;     ///< from the first line's top to the last line's bottom
    FontFace* face = nullptr;
};

/// Code points of a UTF-8 string; malformed bytes become U+FFFD.
std::u32string decodeUtf8(std::string_view text);

void layoutText(const std::u32string& text, FontFace& face, float unitsPerPixel, float lineSpacing,
                float maxWidth, TextLayout& out);

} // namespace engine
