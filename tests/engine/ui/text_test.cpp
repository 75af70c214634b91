/*
 * Checks text from line breaking to the finished mesh: how lines wrap, whether accented letters
 * have real glyphs, how alignment shifts them, and how a text bound to a term follows the
 * language. Most tests make a text in the fixture's canvas and read its line count, preferred size
 * or mesh. The Czech wrapping test calls the layout function directly, with a font face and no
 * world. A letter makes one quad of four vertices, starting at the bottom left with the top left
 * next, and several checks rely on that order.
 */
#include "ui_fixture.h"

#include "engine/content/localisation.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

#include <sstream>

namespace engine::testing {
namespace {

class TextTest : public UiTest {
protected:
    Text& text(const std::string& s, glm::vec2 size) {
        Text& t = rect("Text", size).object().add<Text>();
        t.fontSize = 40;
        t.setText(s);
        return t;
    }

    /// Whether the atlas has ink inside a quad of the mesh (vertices 4i..4i+3).
    static bool quadHasInk(const UiMesh& mesh, const Texture& atlas, size_t quad) {
        // Vertices 0 and 2 are opposite corners, so their texture coordinates bound the glyph's
        // area in the atlas.
        glm::vec2 low = mesh.uv[quad * 4], high = mesh.uv[quad * 4 + 2];
        int x0 = int(low.x * float(atlas.width())), x1 = int(high.x * float(atlas.width()));
        int y0 = int(low.y * float(atlas.height())), y1 = int(high.y * float(atlas.height()));
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (atlas.pixels()[size_t(y) * size_t(atlas.width()) + size_t(x)] >> 24) return true;
        return false;
    }
};

TEST_F(TextTest, WrapsIntoMoreLinesWhenNarrower) {
    Text& t = text("Zubo runs across the seven worlds", {2000, 400});
    EXPECT_EQ(t.lineCount(), 1);
    float wide = t.preferredHeight(2000);
    // Nothing is rebuilt by hand here: the next line count must already reflect the new width.
    t.rectTransform().setSizeDelta({300, 400});
    int narrow = t.lineCount();
    EXPECT_GE(narrow, 3);
    EXPECT_GT(t.preferredHeight(300), wide * 2);
    t.wrap = false;
    EXPECT_EQ(t.lineCount(), 1);
    // Without wrapping, the preferred width is that of the whole sentence, whatever the
    // rectangle's width.
    EXPECT_GT(t.preferredSize().x, 300);
}

/// The lines of a layout, each as its letters (spaces are not placed, so words run together).
std::vector<std::u32string> linesOf(const TextLayout& l) {
    // Sized from the line widths rather than the letters, so a line without letters still has its
    // place.
    std::vector<std::u32string> lines(l.lineWidths.size());
    for (const auto& p : l.letters)
        lines[size_t(p.line)] += p.letter;
    return lines;
}

TEST(TextLayoutTest, CzechWordsWrapWholeAndAWordLongerThanTheLineIsCutBetweenLetters) {
    FontLibrary fonts;
    ASSERT_TRUE(fonts.available());
    FontFace* face = fonts.face(40, false);
    ASSERT_NE(face, nullptr);
    const std::string sentence = "Žluťoučký kůň úpěl ďábelské ódy";
    std::vector<std::u32string> words;
    // Splits at the spaces. The words are decoded to whole letters, since the layout is compared
    // by letters and not by bytes.
    std::istringstream split(sentence);
    for (std::string w; split >> w;)
        words.push_back(decodeUtf8(w));

    for (float width : {250.f, 400.f, 520.f}) {
        SCOPED_TRACE(width);
        TextLayout l;
        layoutText(decodeUtf8(sentence), *face, 1, 1, width, l);
        EXPECT_GT(l.lineWidths.size(), 1u);
        for (float w : l.lineWidths)
            EXPECT_LE(w, width);
        // Each line holds whole words, in order: no word is split, no letter lost or garbled.
        size_t next = 0;
        for (const std::u32string& line : linesOf(l)) {
            std::u32string expected;
            // Takes whole words until they are as long as the line. If a word had been split, the
            // last one taken would make this longer than the line and the comparison would fail.
            while (next < words.size() && expected.size() < line.size())
                expected += words[next++];
            EXPECT_EQ(line, expected);
        }
        // Words left over would mean that the end of the sentence was lost.
        EXPECT_EQ(next, words.size());
    }

    const std::u32string longWord = decodeUtf8("Nejneobhospodařovávatelnějšími");
    TextLayout cut;
    layoutText(longWord, *face, 1, 1, 200, cut);
    EXPECT_GT(cut.lineWidths.size(), 2u);
    for (float w : cut.lineWidths)
        EXPECT_LE(w, 200);
    // Joined again, the pieces must equal the word, so the cut neither drops a letter nor adds a
    // hyphen.
    std::u32string joined;
    for (const std::u32string& line : linesOf(cut))
        joined += line;
    EXPECT_EQ(joined, longWord);
}

TEST_F(TextTest, LineBreaksAndTabs) {
    Text& t = text("one\ntwo\n\nfour", {2000, 400});
    // The empty line between the two breaks counts too.
    EXPECT_EQ(t.lineCount(), 4);
    Text& tabbed = text("a\tb", {2000, 400});
    Text& spaced = text("a b", {2000, 400});
    EXPECT_GT(tabbed.preferredSize().x, spaced.preferredSize().x) << "a tab reaches the next stop";
}

TEST_F(TextTest, CzechLettersGiveGlyphs) {
    const std::string czech = "ěščřžýáíéůú ĚŠČŘŽÝÁÍÉŮÚ";
    Text& t = text(czech, {2000, 200});
    const UiMesh& mesh = t.mesh();
    // Eleven small and eleven capital letters, four vertices each.
    ASSERT_EQ(mesh.positions.size(), 22u * 4) << "one quad for each letter, none for the space";
    ASSERT_NE(t.mainTexture(), nullptr);
    for (size_t q = 0; q < 22; ++q) {
        SCOPED_TRACE(q);
        EXPECT_TRUE(quadHasInk(mesh, *t.mainTexture(), q));
    }
    // The accents stand above a plain letter: 'Č' reaches higher than 'C'.
    Text& plain = text("C", {200, 200});
    Text& accented = text("Č", {200, 200});
    // Both texts have the same rectangle and font size, so the tops of their quads can be compared
    // directly.
    float plainTop = plain.mesh().positions[1].y, accentedTop = accented.mesh().positions[1].y;
    EXPECT_GT(accentedTop, plainTop);
}

TEST_F(TextTest, TermBoundTextFollowsTheLanguage) {
    world.addModule(typeid(Localisation), std::make_unique<Localisation>(nullptr));
    auto& words = world.module<Localisation>();
    words.addTerms("English", "en", {{"UI/PLAY", "Play"}});
    words.addTerms("Czech", "cs", {{"UI/PLAY", "Hrát"}});
    words.setLanguage("English");
    Object& o = world.create("Label", *canvasObject);
    Text& t = o.add<Text>();
    t.term = "UI/PLAY";
    // The term was set after the component was added; switching the object off and on makes the
    // text look it up.
    o.setActive(false);
    o.setActive(true);
    EXPECT_EQ(t.text(), "Play");
    words.setLanguage("Czech");
    // An active text changes within the setLanguage call; no frame is run.
    EXPECT_EQ(t.text(), "Hrát");
    o.setActive(false);
    words.setLanguage("English");
    o.setActive(true);
    EXPECT_EQ(t.text(), "Play") << "a text that was away catches up when it comes back";
}

TEST_F(TextTest, AlignmentPlacesTheLinesInTheRectangle) {
    Text& t = text("Hi", {400, 200});
    auto inkLeft = [&] { return t.mesh().positions[0].x; };
    t.align = TextAlign::Left;
    // align is a plain field, so the mesh has to be told to rebuild.
    t.markDirty();
    float left = inkLeft();
    t.align = TextAlign::Right;
    t.markDirty();
    float right = inkLeft();
    // Mesh positions count from the rectangle's centre, so 400 wide runs from -200 to 200. The
    // tolerance leaves room for the blank margin beside a glyph.
    EXPECT_NEAR(left, -200, 10);
    EXPECT_GT(right, 100);
    t.align = TextAlign::Top;
    t.markDirty();
    float top = t.mesh().positions[1].y;
    t.align = TextAlign::Bottom;
    t.markDirty();
    float bottom = t.mesh().positions[0].y;
    // 200 high runs from -100 to 100. Vertex 1 gives the top edge of the first letter and vertex 0
    // its bottom.
    EXPECT_NEAR(top, 100, 15);
    EXPECT_NEAR(bottom, -100, 15);
}

} // namespace
} // namespace engine::testing
