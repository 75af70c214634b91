/*
 * Turns text into placed letters: decodeUtf8 makes code points of the bytes, and layoutText runs a
 * LineBreaker over them to fill a TextLayout. The breaker goes through the text once, handing runs
 * of letters to word() and spaces and tabs to space(), which share the pen position and line
 * number. Only letters are stored; spaces just move the pen.
 */
#include "engine/ui/text_layout.h"

#include <cmath>

namespace engine {

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        auto byte = static_cast<unsigned char>(text[i]);
        int extra = byte < 0x80           ? 0
                    : (byte >> 5) == 0x6  ? 1
                    : (byte >> 4) == 0xe  ? 2
                    : (byte >> 3) == 0x1e ? 3
                                          : -1;
        // A stray continuation byte, or a sequence cut off by the end of the text, yields one
        // U+FFFD and costs one byte, so decoding resumes at the very next byte.
        if (extra < 0 || i + size_t(extra) >= text.size()) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // The lead byte keeps 5, 4 or 3 bits for 1, 2 or 3 extra bytes. C3 A9 starts as 3, then 3
        // << 6 | 0x29 gives 0xE9.
        char32_t c = extra == 0 ? byte : byte & (0x3f >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            auto next = static_cast<unsigned char>(text[i + size_t(k)]);
            if ((next & 0xc0) != 0x80) ok = false;
            c = (c << 6) | (next & 0x3f);
        }
        out.push_back(ok ? c : U'\uFFFD');
        i += ok ? size_t(extra) + 1 : 1;
    }
    return out;
}

namespace {

bool isSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\n';
}

struct LineBreaker {
    const std::u32string& text;
    FontFace& face;
    float units;
    float maxWidth;
    TextLayout& out;
    int line = 0;
    float x = 0;
    float inkEnd = 0; ///< where the last letter of the line ends (trailing spaces do not count)
    bool lineEmpty = true;
    bool wrapped = false; ///< the line began because the one before was full

    float advance(char32_t c, char32_t before) {
        float kern = before ? face.kerning(before, c) : 0;
        return (face.glyph(c).advance + kern) * units;
    }

    void newLine(bool byWrapping) {
        out.lineWidths.push_back(inkEnd);
        ++line;
        x = inkEnd = 0;
        lineEmpty = true;
        wrapped = byWrapping;
    }

    void word(size_t begin, size_t end) {
        float width = 0;
        for (size_t i = begin; i < end; ++i)
            width += advance(text[i], i > begin ? text[i - 1] : 0);
        // With maxWidth 100, a word 40 wide at x = 70 wraps, since 110 > 100. The lineEmpty test
        // lets a line's first letter in whatever its width, so even a tiny maxWidth moves on.
        if (!lineEmpty && x + width > maxWidth) newLine(true);
        for (size_t i = begin; i < end; ++i) {
            float a = advance(text[i], i > begin ? text[i - 1] : 0);
            // A word wider than the whole line is cut between letters.
            if (!lineEmpty && x + a > maxWidth) newLine(true);
            out.letters.push_back({text[i], x, line});
            x += a;
            inkEnd = x;
            lineEmpty = false;
            wrapped = false;
        }
    }

    void space(char32_t c) {
        // Spaces where a wrapped line begins are dropped; a tab always counts.
        if (c == U' ' && wrapped) return;
        float spaceWidth = face.glyph(U' ').advance * units;
        if (c == U'\t') {
            float stop = 4 * spaceWidth;
            // With stops 20 apart, x = 33 goes to 40 and x = 40 to 60. The small term counts an x
            // rounded to just under 40 as already on that stop.
            x = stop > 0 ? (std::floor(x / stop + 1e-4f) + 1) * stop : x;
        } else {
            x += spaceWidth;
        }
    }

    void run() {
        size_t i = 0;
        while (i < text.size()) {
            char32_t c = text[i];
            if (c == U'\n') {
                newLine(false);
                ++i;
            } else if (isSpace(c)) {
                space(c);
                ++i;
            } else {
                size_t end = i;
                while (end < text.size() && !isSpace(text[end]))
                    ++end;
                word(i, end);
                i = end;
            }
        }
        // newLine() records a width only when another line follows, so the last line is added
        // here; an empty text thus has one line of width 0.
        out.lineWidths.push_back(inkEnd);
    }
};

} // namespace

void layoutText(const std::u32string& text, FontFace& face, float unitsPerPixel, float lineSpacing,
                float maxWidth, TextLayout& out) {
    out.letters.clear();
    out.lineWidths.clear();
    out.face = &face;
    out.unitsPerPixel = unitsPerPixel;
    out.lineHeight = face.lineHeight() * unitsPerPixel * lineSpacing;
    LineBreaker{text, face, unitsPerPixel, maxWidth, out}.run();
    int lines = int(out.lineWidths.size());
    // Line spacing stretches only the gaps: three lines with lineHeight 20 and a face height of 18
    // give 2 * 20 + 18 = 58.
    out.height = (lines - 1) * out.lineHeight + face.height() * unitsPerPixel;
}

} // namespace engine
