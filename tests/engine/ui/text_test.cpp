#include "ui_fixture.h"

#include "engine/content/localisation.h"
#include "engine/ui/graphic.h"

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
    t.rectTransform().setSizeDelta({300, 400});
    int narrow = t.lineCount();
    EXPECT_GE(narrow, 3);
    EXPECT_GT(t.preferredHeight(300), wide * 2);
    t.wrap = false;
    EXPECT_EQ(t.lineCount(), 1);
    EXPECT_GT(t.preferredSize().x, 300);
}

TEST_F(TextTest, LineBreaksAndTabs) {
    Text& t = text("one\ntwo\n\nfour", {2000, 400});
    EXPECT_EQ(t.lineCount(), 4);
    Text& tabbed = text("a\tb", {2000, 400});
    Text& spaced = text("a b", {2000, 400});
    EXPECT_GT(tabbed.preferredSize().x, spaced.preferredSize().x) << "a tab reaches the next stop";
}

TEST_F(TextTest, CzechLettersGiveGlyphs) {
    const std::string czech = "ěščřžýáíéůú ĚŠČŘŽÝÁÍÉŮÚ";
    Text& t = text(czech, {2000, 200});
    const UiMesh& mesh = t.mesh();
    ASSERT_EQ(mesh.positions.size(), 22u * 4) << "one quad for each letter, none for the space";
    ASSERT_NE(t.mainTexture(), nullptr);
    for (size_t q = 0; q < 22; ++q) {
        SCOPED_TRACE(q);
        EXPECT_TRUE(quadHasInk(mesh, *t.mainTexture(), q));
    }
    // The accents stand above a plain letter: 'Č' reaches higher than 'C'.
    Text& plain = text("C", {200, 200});
    Text& accented = text("Č", {200, 200});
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
    o.setActive(false);
    o.setActive(true);
    EXPECT_EQ(t.text(), "Play");
    words.setLanguage("Czech");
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
    t.markDirty();
    float left = inkLeft();
    t.align = TextAlign::Right;
    t.markDirty();
    float right = inkLeft();
    EXPECT_NEAR(left, -200, 10);
    EXPECT_GT(right, 100);
    t.align = TextAlign::Top;
    t.markDirty();
    float top = t.mesh().positions[1].y;
    t.align = TextAlign::Bottom;
    t.markDirty();
    float bottom = t.mesh().positions[0].y;
    EXPECT_NEAR(top, 100, 15);
    EXPECT_NEAR(bottom, -100, 15);
}

} // namespace
} // namespace engine::testing
